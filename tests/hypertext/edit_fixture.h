#pragma once
// What the page editor tests share: fixed text metrics (every byte 10 pixels wide, every GBK
// character 20) and a model whose pictures and formulas have the sizes a test gives.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hypertext/edit_model.h"
#include "platform/gdi/text_measurer.h"

namespace hypertext_test {

class FixedMetrics : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = platform::gdi::set_current_text_measurer(
            std::make_shared<platform::gdi::FixedTextMeasurer>(10, 20, 16));
    }
    void TearDown() override { platform::gdi::set_current_text_measurer(previous_); }
    // For what is measured and drawn in the real fonts alike.
    void use_real_metrics() { platform::gdi::set_current_text_measurer(previous_); }

private:
    std::shared_ptr<const platform::gdi::TextMeasurer> previous_;
};

// Pictures and formulas by file name; a name not listed cannot be loaded.
class SizedModel : public hypertext::PageEditModel {
public:
    std::map<std::string, std::pair<int, int>> sizes;

protected:
    hypertext::PageEditModel* new_column_editor() override {
        auto* editor = new SizedModel;
        editor->sizes = sizes;
        return editor;
    }
    bool picture_size(CLink& link, int& w, int& h) override { return find(link, w, h); }
    bool formula_size(CLink& link, int& w, int& h) override {
        if (!find(link, w, h)) return false;
        link.m_Param[2].nValue = w;
        link.m_Param[3].nValue = h;
        return true;
    }

private:
    bool find(const CLink& link, int& w, int& h) const {
        const auto it = sizes.find(link.m_Param[0].strText);
        if (it == sizes.end()) return false;
        w = it->second.first;
        h = it->second.second;
        return true;
    }
};

// An editor of width w over the page, laid out.
inline std::unique_ptr<SizedModel> model_of(const std::string& page, int width = 400,
                                            std::map<std::string, std::pair<int, int>> sizes = {}) {
    auto model = std::make_unique<SizedModel>();
    model->sizes = std::move(sizes);
    model->m_rcClient = {0, 0, width, 300};
    model->open_document(page.c_str());
    return model;
}

// The rows before the end marker as {height, link, word, char}.
inline std::vector<std::vector<int>> rows_of(const hypertext::PageEditModel& model) {
    std::vector<std::vector<int>> rows;
    for (const ROW& row : model.m_Row) {
        if (row.nLink == hypertext::kPastEnd) break;
        rows.push_back({row.nHeight, row.nLink, row.nWord, row.nChar});
    }
    return rows;
}

inline std::vector<int> kinds_of(const CMyList* list) {
    std::vector<int> kinds;
    for (const CLink* l = list ? list->m_pHead->m_pNext : nullptr; l; l = l->m_pNext)
        kinds.push_back(l->m_nKind);
    return kinds;
}

}  // namespace hypertext_test

namespace hypertext_test {

// What the writer makes of a page as the reader reads it.
inline std::string parse_and_write(const std::string& page) {
    CMyList list;
    CWordAnalyzer analyzer;
    analyzer.Convert(page, &list);
    std::string out;
    analyzer.CodeGeneration(out, &list, 0);
    return out;
}

}  // namespace hypertext_test
