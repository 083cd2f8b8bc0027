// A control's caption as it is painted: the control's picture with its caption and once more
// with the caption taken away, for the label, button, check box, radio button, drop-down list,
// group box and text box kinds. The pixels that differ are the caption's; the picture without
// it shows the face each of them stands on.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <functional>
#include <optional>

namespace corvanta {

struct CaptionPictures {
  QImage with, without;
};

// Drawn as the program draws it, or without antialiasing: every pixel of the caption then has
// the colour it is drawn in.
enum class CaptionEdges { as_drawn, aliased };

namespace caption_detail {

// Reads the caption and sets it, or nothing for a control without one.
struct Caption {
  std::function<QString()> get;
  std::function<void(const QString&)> set;
};

inline std::optional<Caption> caption_of(QWidget* control) {
  if (auto* label = qobject_cast<QLabel*>(control))
    return Caption{[=] { return label->text(); }, [=](const QString& text) { label->setText(text); }};
  if (auto* button = qobject_cast<QAbstractButton*>(control))
    return Caption{[=] { return button->text(); }, [=](const QString& text) { button->setText(text); }};
  if (auto* box = qobject_cast<QGroupBox*>(control))
    return Caption{[=] { return box->title(); }, [=](const QString& text) { box->setTitle(text); }};
  if (auto* field = qobject_cast<QLineEdit*>(control))
    return Caption{[=] { return field->text(); }, [=](const QString& text) { field->setText(text); }};
  if (auto* list = qobject_cast<QComboBox*>(control); list && !list->isEditable()) {
    if (list->currentIndex() < 0)
      return Caption{[=] { return list->placeholderText(); },
                     [=](const QString& text) { list->setPlaceholderText(text); }};
    return Caption{[=] { return list->currentText(); },
                   [=](const QString& text) { list->setItemText(list->currentIndex(), text); }};
  }
  return std::nullopt;
}

}  // namespace caption_detail

inline bool has_caption(QWidget* control) {
  const auto caption = caption_detail::caption_of(control);
  return caption && !caption->get().trimmed().isEmpty();
}

// The control drawn with its caption and without it (a blank: a drop-down list without its
// placeholder would show its first item); the caption and the font are put back, and no signal
// of the control reports the change.
inline CaptionPictures caption_pictures(QWidget* control, CaptionEdges edges = CaptionEdges::as_drawn) {
  const caption_detail::Caption caption = *caption_detail::caption_of(control);
  const QSignalBlocker quiet(control);
  const QString text = caption.get();
  const QFont font = control->font();
  if (edges == CaptionEdges::aliased) {
    QFont aliased = font;
    aliased.setStyleStrategy(QFont::NoAntialias);
    control->setFont(aliased);
  }
  CaptionPictures pictures;
  pictures.with = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
  caption.set(QStringLiteral(" "));
  pictures.without = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
  caption.set(text);
  if (edges == CaptionEdges::aliased) control->setFont(font);
  return pictures;
}

}  // namespace corvanta
