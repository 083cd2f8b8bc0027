/*
 * Collects the keywords of a table in a sink and passes them to the editor in a single call, after
 * clearing its old ones.
 */
#include "basic_keyword_handover.h"

#include <QString>
#include <utility>
#include <vector>

#include "foundation/editor/editor_control.h"

namespace corvanta {

namespace {

class EditorKeywordSink : public KeywordSink {
 public:
  void add_keyword(const std::string& word, int32_t keyword_class) override {
    // Converts each word from UTF-8 and keeps its class beside it.
    words.emplace_back(QString::fromStdString(word), keyword_class);
  }
  std::vector<std::pair<QString, int32_t>> words;
};

}  // namespace

void basic_keywords_to_editor(const BasicKeywordTable& table, EditorControl& editor) {
  EditorKeywordSink sink;
  table.load_keywords(sink);
  editor.clear_keywords();
  editor.add_keywords(sink.words);
}

}  // namespace corvanta
