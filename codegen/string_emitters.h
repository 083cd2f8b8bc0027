// Strings in generated code: zero-terminated bytes in String variables of a declared length.
// The string routines take the destination address in HL, the source in DE and the room of the
// destination in B. A StrPtr operand stands for the string it points to.
#pragma once

#include <cstdint>
#include <string>

namespace corvanta {

struct CompileContext;

// The characters a String temporary needs to hold the operand: a literal's length, the widest
// decimal text of a "#" value, a String variable's declared length, else STRING_MAX_LENGTH.
int32_t string_length_of(CompileContext& c, const std::string& operand);
// 1 for a "#" value, and for a string literal or string constant unless it is one character
// long and single characters do not count.
int32_t is_string_operand(CompileContext& c, const std::string& text, int32_t single_characters_count);

// The Byte beside a String argument passed by reference (a StrPtr in the routine) that holds
// the length its caller declared: the routine writes no further, as the caller itself would not.
// A StrPtr of the user's own has none and is bounded by STRING_MAX_LENGTH.
std::string caller_length_name(const std::string& argument);

// "LD B,nnH" for n characters of room.
void emit_string_limit(CompileContext& c, int32_t n);
// The address of the string named into HL or DE (a StrPtr's value), with the limit of that
// variable in B first when asked (read at run time for a String passed by reference); the most
// the limit can be, or 0 without one.
int32_t load_string_address(CompileContext& c, int32_t pair, const std::string& name, bool with_limit);

bool assign_string(CompileContext& c, const std::string& destination, const std::string& source,
                   const std::string& destination_scope = "", const std::string& source_scope = "");
bool concat_strings(CompileContext& c, const std::string& destination, const std::string& first,
                    const std::string& second);
// SetStrPtr pointer = source: the pointer receives the address of a String source, or the value
// of any other; a String argument passed by reference also the length of what it points at
// (that of a String, of another such argument, else STRING_MAX_LENGTH).
bool compile_setstrptr(CompileContext& c, const std::string& pointer, const std::string& source,
                       const std::string& scope);
// The String form of a comparison: a jump to the label when it is false; only == and !=.
// shown: the comparison as the user wrote it, for the messages.
bool emit_string_comparison(CompileContext& c, const std::string& a, const std::string& op, const std::string& b,
                            const std::string& label, const std::string& shown);

}  // namespace corvanta
