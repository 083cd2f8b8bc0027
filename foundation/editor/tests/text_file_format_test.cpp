// A file's line end, encoding and byte order mark found as an editor opens it and written back on
// save.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "foundation/editor/line_length_bound.h"
#include "foundation/editor/opened_text.h"
#include "foundation/editor/text_file_format.h"
#include "foundation/input_file.h"
#include "foundation/text_lines.h"

namespace corvanta {
namespace {

struct DecodedText {
  QString text;  // as the editor holds it: CR LF line ends, the marks line taken off
  TextFileFormat format;
};

// The file as an editor opens it: written to a scratch folder and read back.
DecodedText decode_text_file(const QByteArray& bytes, bool in_code_page = false) {
  QTemporaryDir folder;
  QFile file(folder.filePath("opened.asm"));
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  file.close();
  OpenedText opened;
  QString error;
  std::string text;
  const TextReceiver into{.begin = [&text](size_t) { text.clear(); },
                          .take = [&text](std::string_view block) { text += block; }};
  EXPECT_TRUE(opened.read(file.fileName(), line_length_limit, in_code_page, into, &error)) << error.toStdString();
  return {QString::fromStdString(text), opened.format()};
}

TEST(TextFileFormatTest, TheFirstLineEndNamesTheFilesStyle) {
  struct Case {
    QByteArray bytes;
    LineEnd expected;
  };
  const Case cases[] = {{"a\r\nb\n", LineEnd::kCrLf}, {"a\nb\r\n", LineEnd::kLf}, {"a\rb", LineEnd::kCr},
                        {"a\r", LineEnd::kCr},        {"one line", LineEnd::kLf}, {"", LineEnd::kLf}};
  for (const Case& c : cases) {
    EXPECT_EQ(first_line_end(c.bytes.toStdString()), c.expected) << c.bytes.toStdString();
    EXPECT_EQ(decode_text_file(c.bytes).format.line_end, c.expected) << c.bytes.toStdString();
  }
}

TEST(TextFileFormatTest, DecodingAndEncodingGiveTheFileBack) {
  const QByteArray files[] = {"nop\nret\n",
                              "nop\r\nret\r\n",
                              "nop\rret",
                              "\xEF\xBB\xBFld a,\"\xC3\xA9\"\r\n",
                              "db \"caf\xE9 \xA9 \xB5\"\n",
                              "\xEF\xBB\xBF\xE9\n"};
  for (const QByteArray& file : files) {
    const DecodedText decoded = decode_text_file(file);
    EXPECT_FALSE(decoded.text.contains(QChar::ReplacementCharacter)) << file.toStdString();
    EXPECT_EQ(encode_text_file(decoded.text, decoded.format), file) << file.toStdString();
  }
  QByteArray every_byte;  // CR aside, which would make a second kind of line end
  for (int byte = 0; byte < 256; ++byte)
    if (byte != '\r') every_byte += static_cast<char>(byte);
  const DecodedText decoded = decode_text_file(every_byte);
  EXPECT_EQ(decoded.format.encoding, TextEncoding::kWindows1252);
  EXPECT_EQ(encode_text_file(decoded.text, decoded.format), every_byte);
  // Mixed line ends come back as the first one.
  const DecodedText mixed = decode_text_file("a\r\nb\nc\r");
  EXPECT_EQ(encode_text_file(mixed.text, mixed.format), QByteArray("a\r\nb\r\nc\r\n"));
}

// A NUL byte is a character of the text in a UTF-8 file and in a code page file alike.
TEST(TextFileFormatTest, ANulByteIsTextInEitherEncoding) {
  struct Case {
    QByteArray bytes;
    TextEncoding encoding;
  };
  const Case cases[] = {{QByteArray(" ; a\0b\r\n", 8), TextEncoding::kUtf8},
                        {QByteArray("; caf\xE9\0\r\n", 9), TextEncoding::kWindows1252}};
  for (const Case& c : cases) {
    const DecodedText decoded = decode_text_file(c.bytes);
    EXPECT_EQ(decoded.format.encoding, c.encoding) << c.bytes.toHex().toStdString();
    EXPECT_EQ(decoded.text.size(), c.bytes.size()) << c.bytes.toHex().toStdString();
    EXPECT_EQ(encode_text_file(decoded.text, decoded.format), c.bytes) << c.bytes.toHex().toStdString();
  }
}

// A code page file whose bytes only look like UTF-8 shows the text the build assembles.
TEST(TextFileFormatTest, CodePageBytesThatOnlyLookLikeUtf8AreCodePageText) {
  struct Case {
    QByteArray bytes;
    const char16_t* text;
  };
  const Case cases[] = {{" DB \"\xC0\xA9\",0\r\n", u" DB \"\u00C0\u00A9\",0\r\n"},
                        {" DB \"\xC1\xBF\"\r\n", u" DB \"\u00C1\u00BF\"\r\n"},
                        {" LD A,'\xC1\xBF'\r\n", u" LD A,'\u00C1\u00BF'\r\n"},
                        {" DB \"\xED\xBB\xBF\"\r\n", u" DB \"\u00ED\u00BB\u00BF\"\r\n"},
                        {" DB \"\xF4\x90\x80\x80\"\r\n", u" DB \"\u00F4\u0090\u20AC\u20AC\"\r\n"}};
  for (const Case& c : cases) {
    const DecodedText decoded = decode_text_file(c.bytes);
    EXPECT_EQ(decoded.format.encoding, TextEncoding::kWindows1252) << c.bytes.toStdString();
    EXPECT_EQ(decoded.text, QString::fromUtf16(c.text)) << c.bytes.toStdString();
    EXPECT_EQ(encode_text_file(decoded.text, decoded.format), c.bytes);
  }
}

// A compiled program: UTF-8 text beside protected library lines of scrambled bytes. The text
// reads as UTF-8, as the assembler reads it; a protected line's bytes come back as they were.
TEST(TextFileFormatTest, ProtectedLinesAreBytesBesideEitherEncoding) {
  struct Case {
    QByteArray bytes;
    TextEncoding encoding;
    const char16_t* text;
  };
  const Case cases[] = {
      {"; caf\xC3\xA9\r\n;protected:\xB5\xE9\x81\xC3\r\n DB \"\xC3\xA9\"\r\n", TextEncoding::kUtf8,
       u"; caf\u00E9\r\n;protected:\u00B5\u00E9\u0081\u00C3\r\n DB \"\u00E9\"\r\n"},
      {"\xEF\xBB\xBF;protected:\xFF\n\xE2\x82\xAC\n;protected:\xC3\xA9", TextEncoding::kUtf8,
       u";protected:\u00FF\r\n\u20AC\r\n;protected:\u00C3\u00A9"},
      // Not at the start of a line, the marker protects nothing.
      {" ;protected:\xE9\r\n DB \"\xC3\xA9\"\r\n", TextEncoding::kWindows1252,
       u" ;protected:\u00E9\r\n DB \"\u00C3\u00A9\"\r\n"},
      {";protected:\x80\r\n; caf\xE9\r\n", TextEncoding::kWindows1252, u";protected:\u20AC\r\n; caf\u00E9\r\n"},
      // A listing lists a protected line at its source text column; before, the listing of a
      // compiled program read as the code page (; café as ; cafÃ©).
      {"0001   0000             ; caf\xC3\xA9\r\n0002   0000 C9          ;protected:\xE9\x81\r\n", TextEncoding::kUtf8,
       u"0001   0000             ; caf\u00E9\r\n0002   0000 C9          ;protected:\u00E9\u0081\r\n"},
  };
  for (const Case& c : cases) {
    const DecodedText decoded = decode_text_file(c.bytes);
    EXPECT_EQ(decoded.format.encoding, c.encoding) << c.bytes.toStdString();
    EXPECT_EQ(decoded.text, QString::fromUtf16(c.text)) << c.bytes.toStdString();
    EXPECT_EQ(encode_text_file(decoded.text, decoded.format), c.bytes) << c.bytes.toStdString();
  }
  // A protected line typed with a character the code page lacks is saved in UTF-8.
  EXPECT_EQ(encode_text_file(QString::fromUtf16(u";protected:\u4E00\n"), TextFileFormat{}),
            QByteArray(";protected:\xE4\xB8\x80\n"));
}

TEST(TextFileFormatTest, EncodingTakesTheFormatsLineEndAndCodePage) {
  const QString text = QString::fromUtf16(u"caf\u00E9\r\nnop\nret\r");
  const TextFileFormat ansi_crlf{LineEnd::kCrLf, TextEncoding::kWindows1252, false};
  EXPECT_EQ(encode_text_file(text, ansi_crlf), QByteArray("caf\xE9\r\nnop\r\nret\r\n"));
  EXPECT_EQ(encode_text_file(text, TextFileFormat{}), QByteArray("caf\xC3\xA9\nnop\nret\n"));
  // A character the code page lacks keeps the text whole: the file becomes UTF-8.
  EXPECT_EQ(encode_text_file(QString::fromUtf16(u"\u00E9\u4E00"), ansi_crlf), QByteArray("\xC3\xA9\xE4\xB8\x80"));
}

// The size and the lines counted from pieces are those of the encoded text, wherever the text
// is split: in a line end CR LF, between the halves of a pair, inside the protected marker, in
// a listing's code line that lists a protected line.
TEST(TextFileFormatTest, TheCountedSizeIsTheEncodedSize) {
  const TextFileFormat lf{}, crlf{LineEnd::kCrLf}, cr{LineEnd::kCr};
  const TextFileFormat ansi{LineEnd::kCrLf, TextEncoding::kWindows1252, false};
  const TextFileFormat marked{LineEnd::kLf, TextEncoding::kUtf8, true};
  const char16_t* texts[] = {u"",
                             u"nop\r\nret\r\n",
                             u"a\rb\nc\r\n\r\nd",
                             u"caf\u00E9 \u20AC \u4E00 \U0001F600 end",
                             u"\U0001F600\r\n\U0001F600",
                             u";protected:\u00B5\u00E9\u0081\r\n; caf\u00E9\r\n",
                             u";protected:\u4E00\n;protect\u00E9\n ;protected:\u00E9",
                             u";protected:",
                             u"0001   0000 00          ;protected:\u00E9\n"};
  for (const char16_t* text16 : texts) {
    const QString text = QString::fromUtf16(text16);
    for (const TextFileFormat& format : {lf, crlf, cr, ansi, marked}) {
      const QByteArray encoded = encode_text_file(text, format);
      const auto lines = static_cast<int64_t>(count_text_lines(std::string_view(encoded.constData(), encoded.size())));
      for (qsizetype split = 0; split <= text.size(); ++split) {
        EncodedSize size(format);
        size.add(QStringView(text).left(split));
        size.add(QStringView(text).mid(split));
        EXPECT_EQ(size.bytes(), encoded.size()) << text.toStdString() << " split at " << split;
        EXPECT_EQ(size.lines(), lines) << text.toStdString() << " split at " << split;
      }
    }
  }
  // Halves of a pair alone are one byte each, as the encoder writes them.
  for (const QString& odd :
       {QString(QChar(0xD800)) + u'a', QString(QChar(0xDC00)), QString(QChar(0xDC00)) + QChar(0xD800)}) {
    EncodedSize size(lf);
    size.add(odd);
    EXPECT_EQ(size.bytes(), encode_text_file(odd, lf).size());
  }
}

TEST(TextFileFormatTest, TheAnsiLoadReadsTheCodePageAndSavesUtf8) {
  const DecodedText decoded = decode_text_file("caf\xE9\r\n", true);
  EXPECT_EQ(decoded.text, QString::fromUtf16(u"caf\u00E9\r\n"));
  EXPECT_EQ(decoded.format, (TextFileFormat{LineEnd::kCrLf, TextEncoding::kUtf8, false}));
}

}  // namespace
}  // namespace corvanta
