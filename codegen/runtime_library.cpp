/*
 * Writes the Z80 routines a compiled program asks for as assembly text into an AsmOutput.
 * emit_runtime_routines walks the append order and hands each requested group to
 * emit_string_routines or to emit_group, which picks a generator or a line table. As a rule the
 * string routines take the source in DE, the destination in HL, the room left in B and a length in
 * C, with further arguments in REG_R0 and REG_R1. Some string parts call or jump to labels of
 * other parts, so their flags have to be set together.
 */
#include "runtime_library.h"

#include "runtime_groups.h"
#include "runtime_math.h"
#include "runtime_single.h"

namespace corvanta {

namespace {

// One optional part of the string group per part flag, in part-flag order.
// clang-format off
void emit_string_part(AsmOutput& out, int32_t part) {
  switch (part) {
    // SG05 counts the characters at DE into C and leaves DE on the terminator, where SG83 and the
    // shift and rotate parts expect it. If B runs out first, a terminator written at DE cuts the
    // string there.
    case 0:
      emit_listing(out, {
          "[SG05]",
          "LD C,00H",
          "[SG06]",
          "LD A,(DE)",
          "OR A",
          "RET Z",
          "INC DE",
          "INC C",
          "DJNZ SG06",
          "XOR A",
          "LD (DE),A",
          "RET",
      });
      break;
    // SG11 copies up to and including the terminator. If DJNZ uses up B first, the terminator is
    // added after the last character, so the destination needs B + 1 bytes.
    case 1:
      emit_listing(out, {
          "[SG10]",
          "[SG11]",
          "LD A,(DE)",
          "LD (HL),A",
          "INC DE",
          "INC HL",
          "OR A",
          "RET Z",
          "DJNZ SG11",
          "XOR A",
          "LD (HL),A",
          "RET",
      });
      break;
    // SG20 also stops after C characters. C is tested before the loop because DEC C would turn 0
    // into 255 and copy on.
    case 2:
      emit_listing(out, {
          "[SG20]",
          "LD A,C",
          "OR C",
          "JR Z,SG22",
          "[SG21]",
          "LD A,(DE)",
          "LD (HL),A",
          "INC DE",
          "INC HL",
          "OR A",
          "RET Z",
          "DEC C",
          "JR Z,SG22",
          "DJNZ SG21",
          "[SG22]",
          "XOR A",
          "LD (HL),A",
          "RET",
      });
      break;
    // SG25 copies the last REG_R0 characters of a string of length C: it moves DE forward by C
    // minus the count and continues in SG10, so part 1 must be present. Length 5 and count 2 skip
    // 3 characters; a count above the length borrows, and XOR A makes the skip 0.
    case 3:
      emit_listing(out, {
          "[SG25]",
          "LD A,(REG_R0)",
          "OR A",
          "JR NZ,SG26",
          "XOR A",
          "LD (HL),A",
          "RET",
          "[SG26]",
          "PUSH DE",
          "LD D,A",
          "LD A,C",
          "SUB D",
          "JR NC,PC+3",
          "XOR A",
          "POP DE",
          "ADD A,E",
          "LD E,A",
          "LD A,00H",  // not XOR A: the carry of the low byte goes into D
          "ADC A,D",
          "LD D,A",
          "JP SG10",
      });
      break;
    // SG30 copies REG_R1 characters from the 1-based position REG_R0 and continues in SG20 (part
    // 2). D becomes the position, or C + 1 if that is 0 or past the end, then drops by 1 to an
    // offset. For length 5, position 2 gives offset 1; position 7 gives offset 5, the terminator,
    // hence an empty result.
    case 4:
      emit_listing(out, {
          "[SG30]",
          "PUSH DE",
          "LD A,(REG_R0)",
          "OR A",
          "JR NZ,PC+4",
          "LD A,C",
          "INC A",
          "LD D,A",
          "LD A,C",
          "CP D",
          "JR NC,PC+4",
          "LD D,C",
          "INC D",
          "DEC D",
          "LD A,D",
          "POP DE",
          "ADD A,E",
          "LD E,A",
          "LD A,00H",  // not XOR A: the carry of the low byte goes into D
          "ADC A,D",
          "LD D,A",
          "LD A,(REG_R1)",
          "LD C,A",
          "JP SG20",
      });
      break;
    // The trim character 0 would skip the terminator and run on through memory: stop there.
    case 5:
      // DE ends on the first character that differs from REG_R0. HL is saved because H holds the
      // trim character. PC+5 reaches POP HL, and PC+4 jumps over the return to INC DE.
      emit_listing(out, {
          "[SG35]",
          "PUSH HL",
          "LD A,(REG_R0)",
          "LD H,A",
          "[SG36]",
          "LD A,(DE)",
          "OR A",
          "JR Z,PC+5",
          "SUB H",
          "JR Z,PC+4",
          "POP HL",
          "RET",
          "INC DE",
          "JP SG36",
      });
      break;
    // SG40 takes the length from SG05 (part 0) and walks back from the last character, lowering C
    // for each match. C ends as the trimmed length, 0 if every character matched.
    case 6:
      emit_listing(out, {
          "[SG40]",
          "CALL SG05",
          "LD A,C",
          "OR C",
          "RET Z",
          "DEC DE",
          "LD A,(REG_R0)",
          "LD H,A",
          "[SG41]",
          "LD A,(DE)",
          "SUB H",
          "JR NZ,SG42",
          "DEC DE",
          "DEC C",
          "JR NZ,SG41",
          "[SG42]",
          "RET",
      });
      break;
    // The answer is in the flags: zero if the strings agree up to the terminator or for B
    // characters, otherwise the flags of the first unequal pair, with carry set if the byte at DE
    // is the lower.
    case 7:
      emit_listing(out, {
          "[SG50]",
          "[SG51]",
          "LD A,(DE)",
          "LD C,(HL)",
          "INC DE",
          "INC HL",
          "CP C",
          "RET NZ",
          "OR C",
          "RET Z",
          "DJNZ SG51",
          "XOR A",
          "RET",
      });
      break;
    // A fill character of 0 is itself the terminator, so RET Z ends after one byte.
    case 8:
      emit_listing(out, {
          "[SG70]",
          "LD A,C",
          "OR C",
          "JR Z,SG72",
          "[SG71]",
          "LD A,(REG_R0)",
          "LD (HL),A",
          "INC HL",
          "OR A",
          "RET Z",
          "DEC C",
          "JR Z,SG72",
          "DJNZ SG71",
          "[SG72]",
          "XOR A",
          "LD (HL),A",
          "RET",
      });
      break;
    // C returns the 1-based place of the first match: B in ABC gives 2. C has counted the
    // characters passed, so SG67 must reset it to 0 for not found.
    case 9:
      emit_listing(out, {
          "[SG65]",
          "LD A,(REG_R0)",
          "LD H,A",
          "LD C,00H",
          "[SG66]",
          "LD A,(DE)",
          "INC DE",
          "OR A",
          "JR Z,SG67",
          "INC C",
          "CP H",
          "RET Z",
          "DJNZ SG66",
          "[SG67]",
          "LD C,00H",
          "RET",
      });
      break;
    // The search runs from the end, so C, starting as the length from SG05 (part 0), already is
    // the 1-based place at a match: B in ABCB gives 4. Without a match C has run down to 0.
    case 10:
      emit_listing(out, {
          "[SG60]",
          "CALL SG05",
          "LD A,C",
          "OR C",
          "RET Z",
          "DEC DE",
          "LD A,(REG_R0)",
          "LD H,A",
          "[SG61]",
          "LD A,(DE)",
          "DEC DE",
          "CP H",
          "RET Z",
          "DEC C",
          "JR NZ,SG61",
          "RET",
      });
      break;
    // Only the terminator ends this count; B plays no part. PC+3 skips just the INC C.
    case 11:
      emit_listing(out, {
          "[SG75]",
          "LD A,(REG_R0)",
          "LD H,A",
          "LD C,00H",
          "[SG76]",
          "LD A,(DE)",
          "INC DE",
          "OR A",
          "RET Z",
          "CP H",
          "JR NZ,PC+3",
          "INC C",
          "JP SG76",
      });
      break;
    // LD A,C puts the character back without touching the flags of CP C; PC+5 then skips the load
    // of REG_R1 unless the character equals REG_R0.
    case 12:
      emit_listing(out, {
          "[SG77]",
          "LD A,(DE)",
          "LD (HL),A",
          "INC DE",
          "OR A",
          "RET Z",
          "LD C,A",
          "LD A,(REG_R0)",
          "CP C",
          "LD A,C",
          "JR NZ,PC+5",
          "LD A,(REG_R1)",
          "LD (HL),A",
          "INC HL",
          "DJNZ SG77",
          "XOR A",
          "LD (HL),A",
          "RET",
      });
      break;
    // Only 41H to 5AH change. SUB 0xE0 adds 20H modulo 256, so 41H becomes 61H. Each byte is first
    // stored unchanged, so the terminator is in place when RET Z leaves.
    case 13:
      emit_listing(out, {
          "[SG79]",
          "LD A,(DE)",
          "LD (HL),A",
          "INC DE",
          "OR A",
          "RET Z",
          "CP 0x41",
          "JR C,SG80",
          "CP 0x5B",
          "JR NC,SG80",
          "SUB 0xE0",
          "[SG80]",
          "LD (HL),A",
          "INC HL",
          "DJNZ SG79",
          "XOR A",
          "LD (HL),A",
          "RET",
      });
      break;
    case 14:
      emit_listing(out, {
          "[SG81]",
          "LD A,(DE)",
          "LD (HL),A",
          "INC DE",
          "OR A",
          "RET Z",
          "CP 0x61",
          "JR C,SG82",
          "CP 0x7B",
          "JR NC,SG82",
          "SUB 0x20",
          "[SG82]",
          "LD (HL),A",
          "INC HL",
          "DJNZ SG81",
          "XOR A",
          "LD (HL),A",
          "RET",
      });
      break;
    // SG83 reads backwards: DE must enter one past the last character and C must hold the length,
    // as SG05 leaves them.
    case 15:
      emit_listing(out, {
          "[SG83]",
          "LD A,C",
          "OR C",
          "JR Z,SG85",
          "DEC DE",
          "[SG84]",
          "LD A,(DE)",
          "DEC DE",
          "LD (HL),A",
          "INC HL",
          "DEC C",
          "JR Z,SG85",
          "DJNZ SG84",
          "[SG85]",
          "XOR A",
          "LD (HL),A",
          "RET",
      });
      break;
    // SG110 appends A and a new terminator, or does nothing if B is 0; INC B and DEC B test B
    // while A keeps the character. SG115 subtracts C from DE, leading from the terminator back to
    // the start. Parts 17 to 20 call both and need this part.
    case 16:
      emit_listing(out, {
          "[SG110]",
          "INC B",
          "DEC B",
          "JR Z,SG111",
          "DEC B",
          "LD (HL),A",
          "INC HL",
          "XOR A",
          "LD (HL),A",
          "[SG111]",
          "RET",
          "[SG115]",
          "LD A,E",
          "SUB C",
          "LD E,A",
          "LD A,D",
          "SBC A,0x00",
          "LD D,A",
          "RET",
      });
      break;
    // SG86 shifts left and fills the end with REG_R0: ABC with X becomes BCX. The loop copies the
    // terminator too, and DEC HL then puts the filler over that copied 0.
    case 17:
      emit_listing(out, {
          "[SG86]",
          "LD A,C",
          "OR C",
          "JR Z,SG88",
          "CALL SG115",
          "INC DE",
          "[SG87]",
          "LD A,(DE)",
          "INC DE",
          "CALL SG110",
          "DEC C",
          "JR NZ,SG87",
          "DEC HL",
          "LD A,(REG_R0)",
          "LD (HL),A",
          "INC HL",
          "[SG88]",
          "XOR A",
          "LD (HL),A",
          "RET",
      });
      break;
    // SG89 shifts right: the REG_R0 character goes first, then C - 1 characters follow, so ABC
    // with X becomes XAB.
    case 18:
      emit_listing(out, {
          "[SG89]",
          "LD A,C",
          "OR C",
          "JR Z,SG91",
          "CALL SG115",
          "LD A,(REG_R0)",
          "CALL SG110",
          "DEC C",
          "JR Z,SG91",
          "[SG90]",
          "LD A,(DE)",
          "INC DE",
          "CALL SG110",
          "DEC C",
          "JR NZ,SG90",
          "[SG91]",
          "XOR A",
          "LD (HL),A",
          "RET",
      });
      break;
    // SG92 rotates left, ABC to BCA. The first character waits in REG_R0, whose earlier value is
    // lost.
    case 19:
      emit_listing(out, {
          "[SG92]",
          "LD A,C",
          "OR C",
          "JR Z,SG94",
          "CALL SG115",
          "LD A,(DE)",
          "INC DE",
          "LD (REG_R0),A",
          "[SG93]",
          "LD A,(DE)",
          "INC DE",
          "CALL SG110",
          "DEC C",
          "JR NZ,SG93",
          "DEC HL",
          "LD A,(REG_R0)",
          "LD (HL),A",
          "INC HL",
          "[SG94]",
          "XOR A",
          "LD (HL),A",
          "RET",
      });
      break;
    // SG95 rotates right, ABC to CAB. DE still points at the last character when C is subtracted,
    // which lands one before the start; INC DE corrects that.
    case 20:
      emit_listing(out, {
          "[SG95]",
          "LD A,C",
          "OR C",
          "JR Z,SG97",
          "DEC DE",
          "LD A,(DE)",
          "CALL SG110",
          "CALL SG115",
          "INC DE",
          "DEC C",
          "JR Z,SG97",
          "[SG96]",
          "LD A,(DE)",
          "INC DE",
          "CALL SG110",
          "DEC C",
          "JR NZ,SG96",
          "[SG97]",
          "XOR A",
          "LD (HL),A",
          "RET",
      });
      break;
    // SG01 while B, the room left, is not 0; a full string keeps its terminator.
    case 21:
      emit_listing(out, {
          "[SG02]",
          "INC B",
          "DEC B",
          "RET Z",
          "DEC B",
          "JP SG01",
      });
      break;
    default: break;
  }
}
// clang-format on

// The groups generated from the Single blocks and the print settings, else the line tables.
void emit_group(routine_group::Flag flag, const RuntimeSettings& settings, AsmOutput& out) {
  using namespace routine_group;
  // Only the multiplication, division and math groups get ix_base, because they write the error
  // word there.
  switch (flag) {
    case single_addition: emit_single_addition(out); return;
    case single_subtraction: emit_single_subtraction(out); return;
    case single_multiplication: emit_single_multiplication(out, settings.ix_base); return;
    case single_division: emit_single_division(out, settings.ix_base); return;
    case single_comparison: emit_single_comparison(out); return;
    case math_functions: emit_single_math_functions(out, settings.ix_base); return;
    case single_to_long: emit_single_to_long(out); return;
    case long_to_single: emit_long_to_single(out); return;
    case single_print:
      emit_single_print_routine(out, settings.single_print_decimals, settings.single_print_scale_hex);
      return;
    default: break;
  }
  // Both tables are searched by flag; a flag found in neither writes nothing.
  for (const auto* groups : {&arithmetic_groups(), &print_groups()})
    for (const RoutineGroup& group : *groups)
      if (group.flag == flag) emit_listing(out, group.lines);
}

}  // namespace

// SG01 leaves HL on the new terminator, ready for the next append. A part is written only if its
// value is exactly 1, not for any non-zero value.
void emit_string_routines(const StringPartFlags& parts, AsmOutput& out) {
  // clang-format off
  emit_listing(out, {
      "; String Routine",
      "[SG01]",
      "LD (HL),A",
      "INC HL",
      "[SG01A]",
      "XOR A",
      "LD (HL),A",
      "RET",
      "[SG03]",
      "LD B,(HL)",
      "RET",
  });
  // clang-format on
  for (int32_t part = 0; part < static_cast<int32_t>(parts.size()); ++part)
    if (parts[part] == 1) emit_string_part(out, part);
}

void emit_runtime_routines(const RoutineFlags& flags, const StringPartFlags& parts, AsmOutput& out,
                           const RuntimeSettings& settings) {
  for (const routine_group::Flag flag : routine_group::kAppendOrder) {
    if (!flags[flag]) continue;
    // The string group alone has a second level of flags, so it bypasses emit_group.
    if (flag == routine_group::string_routines) emit_string_routines(parts, out);
    else emit_group(flag, settings, out);
  }
  // The markers are written even if no group was requested.
  out.emit_line(";crypt_start");
  out.emit_line(";crypt_stop");
}

}  // namespace corvanta
