/*
 * Turns the two Fuse text files into lists of cases, line by line. Both readers skip blank lines
 * up to a test name and share the parsers for registers and memory. They differ in layout: an
 * input has registers, then memory up to a lone -1, while an expectation has events, registers,
 * then memory up to a blank line. The first error drops all cases read so far.
 */
#include "fuse_cases.h"

#include <sstream>

namespace corvanta::testing {

namespace {

bool blank(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

// Reads the next line that is not blank; false at the end.
bool next_line(std::istream& in, std::string& line) {
  while (std::getline(in, line))
    if (!blank(line)) return true;
  return false;
}

// Takes all the words as hex, then two hex values and five decimal ones. On false the state may be
// partly filled.
bool parse_state(const std::string& words_line, const std::string& rest_line, FuseState& s) {
  std::istringstream words(words_line);
  for (uint16_t& w : s.words) {
    unsigned v;
    if (!(words >> std::hex >> v) || v > 0xFFFF) return false;
    w = static_cast<uint16_t>(v);
  }
  std::istringstream rest(rest_line);
  unsigned i, r, iff1, iff2, im, halted;
  if (!(rest >> std::hex >> i >> r >> std::dec >> iff1 >> iff2 >> im >> halted >> s.tstates)) return false;
  s.i = static_cast<uint8_t>(i);
  s.r = static_cast<uint8_t>(r);
  s.iff1 = static_cast<uint8_t>(iff1);
  s.iff2 = static_cast<uint8_t>(iff2);
  s.im = static_cast<uint8_t>(im);
  s.halted = halted != 0;
  return true;
}

// "<address> <byte> ... -1"; false for a line that is not one.
bool parse_memory_line(const std::string& line, FuseMemoryBlock& block) {
  std::istringstream words(line);
  std::string word;
  // A lone -1 is refused here, which is how the input reader finds the end of the memory list.
  if (!(words >> word) || word == "-1") return false;
  block.address = static_cast<uint16_t>(std::stoul(word, nullptr, 16));
  while (words >> word && word != "-1") block.bytes.push_back(static_cast<uint8_t>(std::stoul(word, nullptr, 16)));
  // If the line ran out before -1, the last byte read is still in the word and the result is
  // false.
  return word == "-1";
}

bool parse_event(const std::string& line, FuseEvent& e) {
  std::istringstream words(line);
  std::string address, data;
  if (!(words >> std::dec >> e.time >> e.type >> address)) return false;
  // Tells an event from the register line that follows: there the second word has four digits, not
  // two letters starting with M or P.
  if (e.type.size() != 2 || (e.type[0] != 'M' && e.type[0] != 'P')) return false;
  e.address = static_cast<uint16_t>(std::stoul(address, nullptr, 16));
  e.data = (words >> data) ? static_cast<int>(std::stoul(data, nullptr, 16)) : -1;
  return true;
}

// Sets the error and gives the empty list in one step, so a reader can return it directly.
std::vector<FuseCase> failed(std::string& error, const std::string& name, const char* what) {
  error = "test " + name + ": " + what;
  return {};
}

}  // namespace

std::vector<FuseCase> read_fuse_inputs(std::istream& in, std::string& error) {
  std::vector<FuseCase> cases;
  std::string line;
  while (next_line(in, line)) {
    FuseCase c;
    // Trims trailing blanks and a carriage return, so that names from both files compare equal.
    c.name = line.substr(0, line.find_last_not_of(" \t\r") + 1);
    std::string words, rest;
    if (!std::getline(in, words) || !std::getline(in, rest) || !parse_state(words, rest, c.state))
      return failed(error, c.name, "bad register lines");
    for (;;) {
      if (!std::getline(in, line)) return failed(error, c.name, "no closing -1");
      FuseMemoryBlock block;
      if (!parse_memory_line(line, block)) break;
      c.memory.push_back(std::move(block));
    }
    cases.push_back(std::move(c));
  }
  return cases;
}

std::vector<FuseCase> read_fuse_expectations(std::istream& in, std::string& error) {
  std::vector<FuseCase> cases;
  std::string line;
  while (next_line(in, line)) {
    FuseCase c;
    c.name = line.substr(0, line.find_last_not_of(" \t\r") + 1);
    std::string words;
    for (;;) {
      if (!std::getline(in, words)) return failed(error, c.name, "no register line");
      FuseEvent e;
      // The line that ends the events is the first register line; it stays in the variable for
      // parse_state below.
      if (!parse_event(words, e)) break;
      c.events.push_back(e);
    }
    std::string rest;
    if (!std::getline(in, rest) || !parse_state(words, rest, c.state))
      return failed(error, c.name, "bad register lines");
    // The list may be empty, and the end of the file closes it as well as a blank line.
    while (std::getline(in, line) && !blank(line)) {
      FuseMemoryBlock block;
      if (!parse_memory_line(line, block)) return failed(error, c.name, "bad memory line");
      c.memory.push_back(std::move(block));
    }
    cases.push_back(std::move(c));
  }
  return cases;
}

}  // namespace corvanta::testing
