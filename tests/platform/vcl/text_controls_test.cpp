// Edits, memos, combo boxes, string lists and the clipboard: the texts and events the
// program's editors rely on.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/vcl.h"

using namespace platform::vcl;

namespace {

// Owns a shown form for one test. Controls made by add() get the form as their owner, so the tests
// never delete them.
struct Host {
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    Host() {
        form->SetBounds(0, 0, 400, 300);
        form->AfterConstruction();
        form->Show();
    }
    template <class T>
    T* add() {
        auto* c = new T(form.get());
        c->Parent = form.get();
        return c;
    }
};

// Positions count characters of the Qt document, where a line break is one character although Text
// shows it as two. Without an anchor the caret just moves. With one, the selection runs from
// anchor to pos.
void put_caret(TMemo* m, int pos, int anchor = -1) {
    QTextCursor c = m->text_edit()->textCursor();
    c.setPosition(anchor < 0 ? pos : anchor);
    if (anchor >= 0) c.setPosition(pos, QTextCursor::KeepAnchor);
    // textCursor() returns a copy, so the moved cursor has to be set back to take effect.
    m->text_edit()->setTextCursor(c);
}

}  // namespace

// CR LF, LF and CR each end a line. A break at the end closes the last line and opens no new one,
// so "\r\n" is one empty line while "" is none.
TEST(Strings, SetTextSplitsAtEveryLineBreakAndDropsTheLastEmptyLine) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\rc", {"a", "b", "c"}},
        {"\r\n", {""}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"判断1\r\n结束判断1", {"判断1", "结束判断1"}},
    };
    for (const Case& c : cases) {
        TStringList list;
        list.Text = c.text;
        // Stops the test on a wrong count, because the loop below indexes the expected lines by
        // the list's own count.
        ASSERT_EQ(list.Count, static_cast<int>(c.lines.size())) << c.text;
        for (int i = 0; i < list.Count; ++i) EXPECT_EQ(list.Get(i), c.lines[i]) << c.text;
    }
}

TEST(Strings, IndexOutsideTheListThrows) {
    TStringList list;
    list.Add("x");
    EXPECT_THROW(list.Get(1), Exception);
    EXPECT_THROW(list.Delete(-1), Exception);
    EXPECT_THROW(list.Insert(2, "y"), Exception);
    list.Strings[0] = "z";
    // Still exactly one line, so the three refused calls left the list as it was.
    EXPECT_EQ(list.GetText(), "z\r\n");
}

TEST(Memo, LinesAddedEndWithALineBreakAndTheCountIgnoresTheEmptyLastLine) {
    Host h;
    auto* m = h.add<TMemo>();
    m->Lines->Add("判断1:如果(    )则执行");
    m->Lines->Add(std::string(22, ' '));
    m->Lines->Add("结束判断1");
    EXPECT_EQ(m->Text.get(),
              "判断1:如果(    )则执行\r\n" + std::string(22, ' ') + "\r\n结束判断1\r\n");
    EXPECT_EQ(m->Lines->Count, 3);
    EXPECT_EQ(std::string(m->Lines->Strings[2]), "结束判断1");
}

// A final line break survives if it was there and isn't added if it wasn't: inserting at 1 turns
// "a" into "a\r\nx", but "a\r\n" into "a\r\nx\r\n".
TEST(Memo, InsertDeleteAndPutKeepTheOtherLines) {
    struct Case {
        const char* before;
        char op;  // i insert, d delete, p put
        int index;
        const char* after;
    };
    const Case cases[] = {
        {"", 'i', 0, "x\r\n"},           {"a", 'i', 1, "a\r\nx"},
        {"a\r\n", 'i', 1, "a\r\nx\r\n"}, {"a\r\nb", 'i', 0, "x\r\na\r\nb"},
        {"a\r\nb\r\n", 'd', 0, "b\r\n"}, {"a\r\nb\r\n", 'p', 1, "a\r\nx\r\n"},
    };
    Host h;
    auto* m = h.add<TMemo>();
    for (const Case& c : cases) {
        m->Text = c.before;
        if (c.op == 'i') m->Lines->Insert(c.index, "x");
        if (c.op == 'd') m->Lines->Delete(c.index);
        if (c.op == 'p') m->Lines->Put(c.index, "x");
        EXPECT_EQ(m->Text.get(), c.after) << c.before << " " << c.op << c.index;
    }
}

TEST(Memo, PasteReplacesTheSelectionAtTheCaretAndCopyFillsTheClipboard) {
    Host h;
    auto* source = h.add<TMemo>();
    auto* target = h.add<TMemo>();
    source->Lines->Add("t");
    source->SelectAll();
    source->CopyToClipboard();
    // SelectAll takes in the trailing line break, which the pastes below rely on.
    EXPECT_EQ(Clipboard()->AsText.get(), "t\r\n");

    target->Text = "ab\r\ncd";
    put_caret(target, 1);
    target->PasteFromClipboard();
    EXPECT_EQ(target->Text.get(), "at\r\nb\r\ncd");

    // The document now reads a t break b break c d, so "c" lies between positions 5 and 6.
    put_caret(target, 6, 5);  // selects "c"
    target->PasteFromClipboard();
    EXPECT_EQ(target->Text.get(), "at\r\nb\r\nt\r\nd");
    EXPECT_EQ(target->Lines->Count, 4);
}

TEST(Clipboard, KeepsGbkTextWithWindowsLineBreaks) {
    Clipboard()->AsText = "变量\r\n第二行";
    EXPECT_TRUE(Clipboard()->HasFormat(CF_TEXT));
    EXPECT_EQ(Clipboard()->AsText.get(), "变量\r\n第二行");
}

TEST(Edit, TextRoundTripsAndEveryChangeFiresOnChange) {
    Host h;
    auto* e = h.add<TEdit>();
    int changes = 0;
    e->OnChange = [&](TObject* s) {
        EXPECT_EQ(s, e);
        ++changes;
    };
    e->Text = "初始值";
    EXPECT_EQ(e->Text.get(), "初始值");
    e->Clear();
    EXPECT_EQ(e->Text.get(), "");
    // One event for the assignment and one for Clear().
    EXPECT_EQ(changes, 2);
}

TEST(ComboBox, AddingItemsKeepsTheTextAndProgramChoicesFireNothing) {
    Host h;
    auto* c = h.add<TComboBox>();
    int events = 0;
    c->OnClick = [&](TObject*) { ++events; };
    c->OnChange = [&](TObject*) { ++events; };
    c->Text = "数学函数";
    c->Items->Add("cos()");
    c->Items->Add("sin()");
    EXPECT_EQ(c->Text.get(), "数学函数");
    // The text matches no item, so adding items selects none.
    EXPECT_EQ(c->ItemIndex, -1);
    c->ItemIndex = 1;
    EXPECT_EQ(c->Text.get(), "sin()");
    c->ItemIndex = -1;
    EXPECT_EQ(c->Text.get(), "");
    EXPECT_EQ(events, 0);
}

TEST(ComboBox, AUserChoiceSetsTheTextThenClicksThenChanges) {
    Host h;
    auto* c = h.add<TComboBox>();
    c->Text = "内部函数";
    c->Items->Add("暂停");
    c->Items->Add("停止");
    std::vector<std::string> log;
    c->OnClick = [&](TObject*) { log.push_back("click " + c->Text.get()); };
    c->OnChange = [&](TObject*) { log.push_back("change"); };
    // Qt sends activated only for a user's choice. Emitting it by hand does not move the combo's
    // own index, so the text and ItemIndex checked below come from the control's reaction to the
    // signal.
    emit c->combo()->activated(1);
    // OnClick reads Text while it runs, which proves that the text is set before the first event.
    EXPECT_EQ(log, (std::vector<std::string>{"click 停止", "change"}));
    EXPECT_EQ(c->ItemIndex, 1);
}

TEST(ComboBox, ListOnlyStyleShowsOnlyItems) {
    Host h;
    auto* c = h.add<TComboBox>();
    c->Style = csDropDownList;
    c->Items->Add("数值");
    // A text that is not among the items leaves nothing selected, while one that matches an item
    // selects it.
    c->Text = "other";
    EXPECT_EQ(c->ItemIndex, -1);
    c->Text = "数值";
    EXPECT_EQ(c->ItemIndex, 0);
    EXPECT_FALSE(c->combo()->isEditable());
}
