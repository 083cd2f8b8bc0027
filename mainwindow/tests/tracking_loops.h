// The loops that the code tracking tests and benchmarks run: one that counts, alone in its file or
// included, and one that goes back and forth between an included file and the main file.
#pragma once

#include <QByteArray>

namespace corvanta {

// `rounds` times 65,536 rounds of DEC BC / LD A,B / OR C / JR NZ, then `last` (HALT, or a jump
// round again). Lines and addresses:
//   1 ORG 0, 2 LD D,rounds 0000, 3 L2: LD BC,0 0002, 4 L1: DEC BC 0005, 5 LD A,B 0006,
//   6 OR C 0007, 7 JR NZ,L1 0008, 8 DEC D 000A, 9 JR NZ,L2 000B, 10 last 000D.
inline QByteArray count_loop_source(int rounds, const char* last) {
  return "\torg 0\r\n\tld d," + QByteArray::number(rounds) +
         "\r\n"
         "l2:\tld bc,0\r\n"
         "l1:\tdec bc\r\n"
         "\tld a,b\r\n"
         "\tor c\r\n"
         "\tjr nz,l1\r\n"
         "\tdec d\r\n"
         "\tjr nz,l2\r\n"
         "\t" +
         QByteArray(last) + "\r\n";
}

// The main file of the back-and-forth loop, which includes "loop.inc" (back_and_forth_include):
// the loop outputs through RST 08h, whose routine is here. Eight instructions a round, four in
// each file, 65,536 rounds `rounds` times over. Lines and addresses:
//   1 ORG 0, 2 JR GO 0000, 3 ORG 8, 4 OUT (0FFh),A 0008, 5 RET 000A, 6 GO: LD SP,0F000h 000B,
//   7 LD D,rounds 000E, 8 JP L2 0010, 9 INCLUDE "loop.inc", 10 END.
inline QByteArray back_and_forth_main(int rounds) {
  return "\torg 0\r\n"
         "\tjr go\r\n"
         "\torg 8\r\n"
         "\tout (0ffh),a\r\n"
         "\tret\r\n"
         "go:\tld sp,0f000h\r\n"
         "\tld d," +
         QByteArray::number(rounds) +
         "\r\n"
         "\tjp l2\r\n"
         "\tinclude \"loop.inc\"\r\n"
         "\tend\r\n";
}

// "loop.inc" of the back-and-forth loop, ending in `last` (HALT, or a jump round again). Lines and
// addresses:
//   1 L2: LD HL,0 0013, 2 L1: LD A,'x' 0016, 3 RST 08h 0018, 4 DEC HL 0019, 5 LD A,H 001A,
//   6 OR L 001B, 7 JR NZ,L1 001C, 8 DEC D 001E, 9 JR NZ,L2 001F, 10 last 0021.
inline QByteArray back_and_forth_include(const char* last) {
  return "l2:\tld hl,0\r\n"
         "l1:\tld a,'x'\r\n"
         "\trst 08h\r\n"
         "\tdec hl\r\n"
         "\tld a,h\r\n"
         "\tor l\r\n"
         "\tjr nz,l1\r\n"
         "\tdec d\r\n"
         "\tjr nz,l2\r\n"
         "\t" +
         QByteArray(last) + "\r\n";
}

}  // namespace corvanta
