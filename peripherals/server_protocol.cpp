/*
 * Turns one request line into one answer line by calling a ServerApi. The request is cut into
 * words, the first is looked up in a constant table, and the rest are parsed as 32-bit numbers and
 * counted before the table's function pointer runs. The adapters behind those pointers share one
 * signature and index their numbers unchecked, so they rely on that count having been verified.
 * Nothing is kept between requests, and a request answered with "error" has not touched the api.
 */
#include "server_protocol.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <vector>

#include "foundation/runtime_folder.h"

namespace corvanta {

namespace {

using Numbers = std::span<const int32_t>;
using Call = std::string (*)(ServerApi&, Numbers);

// Answers stay one line of printable text whatever a text result holds.
std::string ok_text(std::string text) {
  // A newline inside the text would split the answer in two. The cast keeps bytes from 0x80 up,
  // negative where char is signed, from being blanked too.
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  return text.empty() ? "ok" : "ok " + text;
}

void append_number(std::string& answer, int64_t value) {
  // The longest int64_t, "-9223372036854775808", takes 20 characters, so to_chars cannot run out
  // of room and its error code needs no check.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  answer.push_back(' ');
  answer.append(digits, end);
}

std::string ok_number(int64_t value) {
  std::string answer = "ok";
  append_number(answer, value);
  return answer;
}

// The member function is a template argument, so each instantiation is a plain function whose
// address fits Call.
template <auto Getter>
std::string get(ServerApi& api, Numbers) {
  return ok_number((api.*Getter)());
}

template <auto Getter>
std::string get_text(ServerApi& api, Numbers) {
  return ok_text((api.*Getter)());
}

template <auto Getter>
std::string get_at(ServerApi& api, Numbers n) {
  return ok_number((api.*Getter)(n[0]));
}

template <auto Setter>
std::string set_at(ServerApi& api, Numbers n) {
  (api.*Setter)(n[0], n[1]);
  return "ok";
}

template <auto Press>
std::string press(ServerApi& api, Numbers) {
  (api.*Press)();
  return "ok";
}

// Cells are 0..255, so a -1 left in place marks where the copy stopped (the top of memory,
// or at once for an address outside it): only the copied cells are answered.
std::string getmem_arr(ServerApi& api, Numbers n) {
  const int32_t count = n[1];
  // Checked before the vector is sized: a negative count cast to size_t would ask for an enormous
  // one.
  if (count < 0 || count > getmem_arr_limit)
    return "error getmem_arr gives 0 to " + std::to_string(getmem_arr_limit) + " cells, not " + std::to_string(count);
  std::vector<int32_t> cells(static_cast<size_t>(count), -1);
  api.getmem_arr(n[0], cells);
  std::string answer = "ok";
  // Two characters for "ok", then at most a space and three digits a cell.
  answer.reserve(2 + cells.size() * 4);
  for (int32_t cell : cells) {
    // If two of four cells were copied, 7, 0, -1, -1 is answered as "ok 7 0"; with none copied the
    // answer is a bare "ok".
    if (cell < 0) break;
    append_number(answer, cell);
  }
  return answer;
}

std::string setmem_arr(ServerApi& api, Numbers n) {
  // The table demands at least one number, so subspan(1) is valid; an address alone passes an
  // empty span.
  api.setmem_arr(n[0], n.subspan(1));
  return "ok";
}

constexpr int32_t address_and_values = -1;

// How many numbers the argument form asks for: one a word, or address_and_values for a form
// ending in "...".
constexpr int32_t numbers_of(std::string_view arguments) {
  if (arguments.empty()) return 0;
  if (arguments.ends_with("...")) return address_and_values;
  // "ADDRESS COUNT" holds one space and gives 2, so the forms in the table must separate words by
  // exactly one space.
  return 1 + static_cast<int32_t>(std::count(arguments.begin(), arguments.end(), ' '));
}

struct Method {
  std::string_view name;
  std::string_view arguments;  // the numbers after the name, as the usage shows them
  Call call;
  // Worked out from `arguments`, which must therefore stay declared before it; a row gives three
  // fields, and the usage and the checked count cannot disagree.
  int32_t numbers = numbers_of(arguments);  // how many it takes, or address_and_values
};

// In the order of the class's dispatch identifiers.
constexpr std::array<Method, 35> methods = {{
    {"getmem", "ADDRESS", get_at<&ServerApi::getmem>},
    {"getmem_arr", "ADDRESS COUNT", getmem_arr},
    {"setmem", "ADDRESS VALUE", set_at<&ServerApi::setmem>},
    {"setmem_arr", "ADDRESS VALUE...", setmem_arr},
    {"getio", "PORT", get_at<&ServerApi::getio>},
    {"setio", "PORT VALUE", set_at<&ServerApi::setio>},
    {"z80nmi", "", press<&ServerApi::z80nmi>},
    {"z80int", "", press<&ServerApi::z80int>},
    {"z80reset", "", press<&ServerApi::z80reset>},
    {"gethalt", "", get<&ServerApi::gethalt>},
    {"getinst", "", get_text<&ServerApi::getinst>},
    {"getcrystal", "", get_text<&ServerApi::getcrystal>},
    {"getclockcycles", "", get<&ServerApi::getclockcycles>},
    {"geta", "", get<&ServerApi::geta>},
    {"getf", "", get<&ServerApi::getf>},
    {"getb", "", get<&ServerApi::getb>},
    {"getc", "", get<&ServerApi::getc>},
    {"getd", "", get<&ServerApi::getd>},
    {"gete", "", get<&ServerApi::gete>},
    {"geth", "", get<&ServerApi::geth>},
    {"getl", "", get<&ServerApi::getl>},
    {"getix", "", get<&ServerApi::getix>},
    {"getiy", "", get<&ServerApi::getiy>},
    {"getsp", "", get<&ServerApi::getsp>},
    {"getpc", "", get<&ServerApi::getpc>},
    {"geti", "", get<&ServerApi::geti>},
    {"getr", "", get<&ServerApi::getr>},
    {"geta1", "", get<&ServerApi::geta1>},
    {"getf1", "", get<&ServerApi::getf1>},
    {"getb1", "", get<&ServerApi::getb1>},
    {"getc1", "", get<&ServerApi::getc1>},
    {"getd1", "", get<&ServerApi::getd1>},
    {"gete1", "", get<&ServerApi::gete1>},
    {"geth1", "", get<&ServerApi::geth1>},
    {"getl1", "", get<&ServerApi::getl1>},
}};

// Only the typed side is lowered, so names in the table must be lower case. Both lengths count:
// "get" does not match "geta".
bool same_name(std::string_view typed, std::string_view name) {
  return std::equal(typed.begin(), typed.end(), name.begin(), name.end(),
                    [](char t, char n) { return (t >= 'A' && t <= 'Z' ? t + ('a' - 'A') : t) == n; });
}

const Method* find_method(std::string_view typed) {
  for (const Method& method : methods)
    if (same_name(typed, method.name)) return &method;
  return nullptr;
}

// A word of the request as an error repeats it: short, and printable ASCII only, so that the
// answer stays one line of valid UTF-8 whatever the request held.
std::string shown(std::string_view token) {
  // Counted in bytes. A cut through a UTF-8 character does no harm, since each of its bytes
  // becomes '?' below.
  constexpr size_t longest = 40;
  std::string text(token.substr(0, longest));
  for (char& c : text)
    if (c <= ' ' || c > '~') c = '?';
  if (token.size() > longest) text += "...";
  return text;
}

std::string how_many(int32_t count) {
  if (count == 0) return "no numbers";
  return std::to_string(count) + (count == 1 ? " number" : " numbers");
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The blank-separated words of the request.
std::vector<std::string_view> words_of(std::string_view request) {
  // The views point into the request, whose text must outlive them.
  std::vector<std::string_view> words;
  size_t at = 0;
  while (at < request.size()) {
    while (at < request.size() && is_blank(request[at])) ++at;
    const size_t start = at;
    while (at < request.size() && !is_blank(request[at])) ++at;
    // Trailing blanks leave `at` equal to `start`, so no empty word is added.
    if (at > start) words.push_back(request.substr(start, at - start));
  }
  return words;
}

}  // namespace

std::vector<ServerMethodForm> server_method_forms() {
  std::vector<ServerMethodForm> forms;
  for (const Method& method : methods) forms.push_back({method.name, method.arguments});
  return forms;
}

std::string server_socket_path() { return user_runtime_folder() + "/server"; }

std::optional<int32_t> whole_32bit_number(std::string_view text) {
  // from_chars takes a minus sign but no plus, and nothing but digits after the sign.
  const bool plus = !text.empty() && text[0] == '+';
  if (plus) text.remove_prefix(1);
  // After a removed plus a minus is refused, so "+-5" fails here, as does "++5". A lone "-" passes
  // and is turned down by from_chars.
  if (text.empty() || (text[0] == '-' ? plus : text[0] < '0' || text[0] > '9')) return std::nullopt;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "2147483648" sets the error; "12x" parses as 12 but stops before the x, which the end pointer
  // reveals.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string answer_request(ServerApi& api, std::string_view request) {
  const std::vector<std::string_view> words = words_of(request);
  if (words.empty()) return "error empty request";
  const Method* method = find_method(words[0]);
  if (!method) return "error unknown method: " + shown(words[0]);

  std::vector<int32_t> numbers;
  // There is at least one word here, so the subtraction cannot wrap.
  numbers.reserve(words.size() - 1);
  for (size_t i = 1; i < words.size(); ++i) {
    // Words are parsed before they are counted, so a request wrong in both ways is told about its
    // first bad number.
    const std::optional<int32_t> number = whole_32bit_number(words[i]);
    if (!number) return "error not a whole 32-bit number: " + shown(words[i]);
    numbers.push_back(*number);
  }
  const auto count = static_cast<int32_t>(numbers.size());
  // A form ending in "..." needs at least its address; the others need the exact count, so "getmem
  // 1 2" gets "error getmem takes 1 number, not 2".
  if (method->numbers == address_and_values ? count < 1 : count != method->numbers) {
    const std::string takes =
        method->numbers == address_and_values ? "an address and its values" : how_many(method->numbers);
    return "error " + std::string(method->name) + " takes " + takes + ", not " + std::to_string(count);
  }
  return method->call(api, numbers);
}

}  // namespace corvanta
