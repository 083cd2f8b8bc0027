/*
 * Builds the question for an interrupt's data-bus byte and turns the typed answer into that byte.
 * A refused answer gives nullopt, on which the caller asks again with the wrong-entry text in
 * front.
 */
#include "interrupt_prompts.h"

#include "foundation/number_texts.h"
#include "foundation/windows/leading_number.h"

namespace corvanta {

QString interrupt_question(int32_t mode, bool after_wrong_entry) {
  QString text = after_wrong_entry ? QStringLiteral("Wrong entry.\r\n") : QString();
  if (mode == 2)
    return text + QStringLiteral(
                      "Enter the 8-bit vector supplied by the peripheral device:\r\n"
                      "(it must be an even value in the range [00-FF])");
  text += QStringLiteral("Enter the choice of instruction supplied by the peripheral device:");
  for (int choice = 1; choice <= 8; ++choice)
    text += QStringLiteral("\r\n%1 - RST %2H").arg(choice).arg(QString::fromStdString(hex2(8 * (choice - 1))));
  return text;
}

std::optional<uint8_t> interrupt_answer(int32_t mode, const QString& answer) {
  if (mode == 2) {
    const QString digits = answer.size() == 1 ? QStringLiteral("0") + answer : answer;
    const int32_t vector = parse_hex2(digits.toStdString());
    // A negative result means the digits could not be read; odd vectors are refused too.
    if (vector < 0 || vector % 2 != 0) return std::nullopt;
    return static_cast<uint8_t>(vector);
  }
  const int32_t choice = round_half_even(leading_number(answer));
  if (choice < 1 || choice > 8) return std::nullopt;
  // RST opcodes lie 8 apart from C7h: choice 3 gives C7h + 10h = D7h, RST 10H.
  return static_cast<uint8_t>(0xC7 + 8 * (choice - 1));
}

}  // namespace corvanta
