// The colour of a key of the on-screen ASCII keyboards (the terminals' keys and the ASCII
// Keyboard dialog), which number their keys alike: letters 0-25, digits 26-35, space 36,
// punctuation 37-68 and the named keys from 69 on.
#pragma once

#include <QColor>

namespace corvanta {

inline QColor ascii_key_colour(int index) {
  if (index < 26) return {255, 192, 192};
  if (index < 36) return {255, 224, 192};
  if (index == 36 || index >= 69) return {255, 255, 192};
  return {192, 255, 192};
}

}  // namespace corvanta
