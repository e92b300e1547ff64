// The list control: sorting with a comparison callback, item states, view styles, label
// editing and its notifications.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTreeView>
#include <QTest>

#include <QHeaderView>

#include <pelorn/platform/MessageBox.h>
#include <pelorn/platform/ui/Dialog.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/ListCtrl.h>
#include <pelorn/platform/ui/TemplateBuilder.h>
#include <pelorn/platform/ui/detail/ListWidget.h>

#include "support/ui/UiDriver.h"
#include "support/NamedCase.h"

namespace {
using namespace pelorn::test;
// Ids of the dialog template and of its one list; SubclassDlgItem and the notification handlers
// below find the control by kIdList.
constexpr UINT kListDialog = 9501;
constexpr int kIdList = 9502;
// SetUp hands Create nothing but the number kListDialog, so the id given here is what leads from
// that call to this builder.
const pelorn::ui::DialogTemplate kTemplate{kListDialog, u"List", [](CTemplateBuilder& b) {
  // The report style gives the list its columns and header, and LVS_EDITLABELS is what lets
  // EditLabel open an editor in the label tests.
  b.List(kIdList, LVS_REPORT | LVS_EDITLABELS);
}};

// A modeless dialog holding one list with three columns and five rows.
class ListTest : public testing::Test {
 protected:
  // A failed ASSERT here leaves SetUp at once, and googletest then skips the test body, so the
  // tests can rely on an attached list with its rows in place.
  void SetUp() override {
    ASSERT_TRUE(dialog.Create(kListDialog));
    ASSERT_TRUE(list.SubclassDlgItem(kIdList, &dialog));
    // Inserting at the current count appends, so Name becomes column 0, Size column 1 and Kind
    // column 2. No row is given a text for Kind.
    for (const char16_t* title : {u"Name", u"Size", u"Kind"}) list.InsertColumn(list.GetColumnCount(), title);
    const struct {
      const char16_t* name;
      // The order is sorted neither by name nor by size, and alpha and echo share the size 10, so
      // a sort by size also shows what happens to equal rows.
      int size;
    } rows[] = {{u"delta", 40}, {u"alpha", 10}, {u"echo", 10}, {u"charlie", 30}, {u"bravo", 20}};
    for (const auto& r : rows) {
      const int i = list.InsertItem(list.GetItemCount(), r.name);
      list.SetItemText(i, 1, csFmtSize(r.size));
      // The size serves as item data too: BySize compares it, and FindItemByData(30) finds
      // charlie. The value 10 belongs to two rows, so it does not identify a single one.
      list.SetItemData(i, r.size);
    }
  }
  // Widens the decimal text one char at a time, which is right because digits and a minus sign
  // have the same codes in UTF-16 as in ASCII.
  static std::u16string csFmtSize(int size) {
    std::string s = std::to_string(size);
    return std::u16string(s.begin(), s.end());
  }
  // Reads column 0 from the control by present row index, so comparing two results shows whether
  // rows have moved in between.
  std::vector<std::u16string> Names() const {
    std::vector<std::u16string> names;
    for (int i = 0; i < list.GetItemCount(); ++i) names.push_back(list.GetItemText(i, 0));
    return names;
  }
  // Members are destroyed in reverse order, so the list wrapper goes before the dialog that holds
  // its control. Keep the dialog declared first.
  CDialog dialog;
  CListCtrl list;
};

// Compares instead of subtracting, since a difference of two LPARAM values may not fit the int
// result. Descending negates the order, but equal values still give 0, so ties are not turned
// round.
int BySize(LPARAM a, LPARAM b, LPARAM descending) {
  const int order = a < b ? -1 : a > b ? 1 : 0;
  return descending ? -order : order;
}

struct SortCase {
  const char* name;
  // Handed unchanged to SortItems, which passes it to BySize as the third argument; zero means
  // ascending.
  LPARAM descending;
  std::vector<std::u16string> expected;
};
PELORN_PRINT_CASE_BY_NAME(SortCase)
class ListSortTest : public ListTest, public testing::WithParamInterface<SortCase> {};

TEST_P(ListSortTest, SortItemsOrdersByItemDataAndKeepsEqualItemsInOrder) {
  // Ascending, charlie (30) ends at row 3 where it began; descending, it moves from row 3 to row
  // 1. So it is the descending case that shows the states moving with the row.
  list.SetItemState(3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);  // charlie
  ASSERT_TRUE(list.SortItems(&BySize, GetParam().descending));
  EXPECT_EQ(Names(), GetParam().expected);
  // Selection and focus travel with their row.
  const int charlie = list.GetNextItem(-1, LVNI_SELECTED);
  // GetNextItem gives -1 when no row matches, and the index is used to read a text next, so the
  // test must stop here in that case.
  ASSERT_GE(charlie, 0);
  EXPECT_EQ(list.GetItemText(charlie, 0), u"charlie");
  EXPECT_EQ(list.GetNextItem(-1, LVNI_FOCUSED), charlie);
  EXPECT_EQ(list.GetSelectedCount(), 1u);
}

// The sizes run 10, 10, 20, 30, 40 in one direction and 40, 30, 20, 10, 10 in the other. Alpha
// stands before echo in both, as it did when the rows were inserted.
INSTANTIATE_TEST_SUITE_P(
    Directions, ListSortTest,
    testing::Values(SortCase{"Ascending", 0, {u"alpha", u"echo", u"bravo", u"charlie", u"delta"}},
                    SortCase{"Descending", 1, {u"delta", u"charlie", u"bravo", u"alpha", u"echo"}}),
    pelorn::test::CaseName());

// ByName is a plain function and cannot capture the list, so it reads it from here. Point this at
// the living list before a sort that uses ByName.
CListCtrl* g_sorted = nullptr;
// Here a and b are row indexes, not item data as in BySize. The names are read from the list
// during the sort, so the indexes have to mean the same rows until the last comparison is done.
int ByName(LPARAM a, LPARAM b, LPARAM) {
  return g_sorted->GetItemText(static_cast<int>(a), 0).compare(g_sorted->GetItemText(static_cast<int>(b), 0));
}

TEST_F(ListTest, SortItemsExComparesRowIndexes) {
  g_sorted = &list;
  ASSERT_TRUE(list.SortItemsEx(&ByName, 0));
  EXPECT_EQ(Names(), (std::vector<std::u16string>{u"alpha", u"bravo", u"charlie", u"delta", u"echo"}));
  // Before the sort row 0 was delta with "40"; afterwards it is alpha, and its size text has to be
  // "10".
  EXPECT_EQ(list.GetItemText(0, 1), u"10") << "sub-items move with their row";
  // Row 4 held bravo with data 20 and now holds echo, so the value 10 shows that the item data
  // moved as well.
  EXPECT_EQ(list.GetItemData(4), 10);
}

// An owner that has sorted its records gives their order: the rows follow it without a
// comparison, texts and selection with them; an order that misses or repeats a row moves nothing.
TEST_F(ListTest, OrderItemsByDataFollowsTheOwnersOrderWithSelectionAndFocus) {
  // The sizes cannot name the rows here, as 10 occurs twice. The new data are unique: delta 100,
  // alpha 101, echo 102, charlie 103, bravo 104.
  for (int i = 0; i < list.GetItemCount(); ++i) list.SetItemData(i, 100 + i);  // delta alpha echo charlie bravo
  list.SetItemState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);  // echo
  const std::vector<std::u16string> before = Names();
  // Three orders that do not fit the five rows: one value short, then 100 twice with 102 left out,
  // then 999, which no row carries. The last two have the right length, so counting alone would
  // not refuse them.
  EXPECT_FALSE(list.OrderItemsByData({101, 104, 103, 100}));
  EXPECT_FALSE(list.OrderItemsByData({101, 104, 103, 100, 100}));
  EXPECT_FALSE(list.OrderItemsByData({101, 104, 103, 100, 999}));
  EXPECT_EQ(Names(), before);
  // Reads as alpha, bravo, charlie, delta, echo by the data given above, and takes echo from row 2
  // to row 4 together with its selection and focus.
  ASSERT_TRUE(list.OrderItemsByData({101, 104, 103, 100, 102}));
  EXPECT_EQ(Names(), (std::vector<std::u16string>{u"alpha", u"bravo", u"charlie", u"delta", u"echo"}));
  EXPECT_EQ(list.GetItemText(0, 1), u"10");
  EXPECT_EQ(list.GetItemState(4, LVIS_SELECTED | LVIS_FOCUSED), LVIS_SELECTED | LVIS_FOCUSED);
  EXPECT_EQ(list.GetSelectedCount(), 1u);
}

// Texts made by the owner from the item data: shown in the view and read back by GetItemText,
// none kept by the list (a change of the owner's record shows at the next redraw).
TEST_F(ListTest, ATextSourceGivesEveryCellFromTheItemData) {
  // The map is shared between the test and the text source, so a later change made through this
  // pointer is what the source reads the next time it is asked.
  auto names = std::make_shared<std::map<LPARAM, std::u16string>>(
      std::map<LPARAM, std::u16string>{{40, u"forty"}, {10, u"ten"}, {30, u"thirty"}, {20, u"twenty"}});
  // The source receives the item data and not the row index, so alpha and echo, both 10, would
  // both read "ten". Column 2 gets an empty text.
  list.SetTextSource([names](LPARAM data, int column) {
    return column == 0 ? (*names)[data] : column == 1 ? std::u16string(u"#") + csFmtSize(static_cast<int>(data)) : u"";
  });
  // Row 0 is delta with data 40, hence "forty"; row 3 is charlie with data 30, hence "#30" in
  // column 1.
  EXPECT_EQ(list.GetItemText(0, 0), u"forty");
  EXPECT_EQ(list.GetItemText(3, 1), u"#30");
  auto* widget = pelorn::ui::detail::AsListWidget(list.GetSafeWidget());
  ASSERT_NE(widget, nullptr);
  // Asks the model behind the tree directly, so the text is checked on the path the view uses and
  // not just through GetItemText.
  EXPECT_EQ(widget->Tree()->model()->index(4, 0).data().toString(), QStringLiteral("twenty"));
  (*names)[20] = u"renamed";
  // With a source set, writing to an existing row reports success but the text is not used: the
  // next read gives the owner's "renamed". A row that does not exist is still refused.
  EXPECT_TRUE(list.SetItemText(4, 0, u"ignored"));
  EXPECT_EQ(list.GetItemText(4, 0), u"renamed");
  EXPECT_FALSE(list.SetItemText(9, 0, u"no such row"));
}

// Rows appended one by one reach the views together: a view asked at once has them all, and
// otherwise they come in one notice when the event loop turns.
TEST_F(ListTest, AppendedRowsReachTheViewsInOneNotice) {
  auto* widget = pelorn::ui::detail::AsListWidget(list.GetSafeWidget());
  ASSERT_NE(widget, nullptr);
  QAbstractItemModel* model = widget->Tree()->model();
  int notices = 0;
  // Counts the model's own signal, which is what the views react to; one signal may cover many
  // rows.
  QObject::connect(model, &QAbstractItemModel::rowsInserted, [&] { ++notices; });
  for (int i = 0; i < 1000; ++i) list.InsertItem(list.GetItemCount(), u"row");
  // The list itself knows the 5 old and 1000 new rows at once, before the event loop has run.
  EXPECT_EQ(list.GetItemCount(), 1005);
  EXPECT_EQ(list.GetItemText(1004, 0), u"row");
  // This turn of the event loop delivers the pending rows, so the thousand insertions arrive as a
  // single signal.
  QApplication::processEvents();
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(model->rowCount(), 1005);
  // Before the loop turns: a row put in the middle, a removal and a view's question each see
  // what was appended first.
  for (int i = 0; i < 10; ++i) list.InsertItem(list.GetItemCount(), u"late");
  // Inserting at 0 shifts the rows after it, so the ten pending ones have to reach the model first
  // or their positions would be wrong. The total is 1005 + 10 + 1 = 1016.
  list.InsertItem(0, u"first");
  EXPECT_EQ(model->rowCount(), 1016);
  EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("first"));
  // The new row makes 1017 and the removal brings it back to 1016, so "last" moves from index 1016
  // to 1015.
  list.InsertItem(list.GetItemCount(), u"last");
  ASSERT_TRUE(list.DeleteItem(1));
  EXPECT_EQ(model->rowCount(), 1016);
  EXPECT_EQ(model->index(1015, 0).data().toString(), QStringLiteral("last"));
  list.InsertItem(list.GetItemCount(), u"chosen");
  // The row was appended a moment ago and no event has been processed since. Selecting it still
  // has to work in the selection model, which can only select rows its model has.
  list.SetItemState(1016, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1016);
  EXPECT_TRUE(widget->Selection()->isRowSelected(1016, QModelIndex()));
}

TEST_F(ListTest, ItemStatesAreKeptPerItemAndFoundByGetNextItem) {
  list.SetItemState(1, LVIS_CUT, LVIS_CUT);
  list.SetItemState(2, LVIS_DROPHILITED, LVIS_DROPHILITED);
  // The mask limits the change to the overlay bits, which hold a number and not separate flags:
  // overlay 2 is stored as 2 shifted left by 8. Selecting the same row below leaves it in place.
  list.SetItemState(4, INDEXTOOVERLAYMASK(2), LVIS_OVERLAYMASK);
  list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  list.SetItemState(4, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  // Reading with the combined mask also shows states that should not be there, such as a cut mark
  // spilling over to a neighbouring row.
  const UINT all = LVIS_SELECTED | LVIS_FOCUSED | LVIS_CUT | LVIS_DROPHILITED | LVIS_OVERLAYMASK;
  EXPECT_EQ(list.GetItemState(0, all), LVIS_SELECTED);
  EXPECT_EQ(list.GetItemState(1, all), LVIS_CUT);
  EXPECT_EQ(list.GetItemState(2, all), LVIS_DROPHILITED);
  EXPECT_EQ(list.GetItemState(3, all), 0u);
  EXPECT_EQ(list.GetItemState(4, all), LVIS_SELECTED | LVIS_FOCUSED | INDEXTOOVERLAYMASK(2));
  EXPECT_EQ(list.GetNextItem(-1, LVNI_CUT), 1);
  EXPECT_EQ(list.GetNextItem(-1, LVNI_DROPHILITED), 2);
  std::vector<int> selected;
  // The position is null when nothing is selected, and GetNextSelectedItem moves it on while
  // returning the current row, so the loop ends after row 4.
  POSITION pos = list.GetFirstSelectedItemPosition();
  while (pos) selected.push_back(list.GetNextSelectedItem(pos));
  EXPECT_EQ(selected, (std::vector<int>{0, 4}));
  // Index -1 addresses all rows. State 0 under the mask LVIS_SELECTED clears that bit alone, so
  // the cut mark on row 1 stays.
  list.SetItemState(-1, 0, LVIS_SELECTED);
  EXPECT_EQ(list.GetSelectedCount(), 0u);
  EXPECT_EQ(list.GetItemState(1, all), LVIS_CUT) << "clearing the selection keeps other states";
}

TEST_F(ListTest, ClickingARowSelectsItAndNotifiesTheDialog) {
  std::vector<int> changed;
  dialog.OnControlNotify(kIdList, LVN_ITEMCHANGED, [&](NMHDR* hdr, LRESULT*) {
    auto* nm = reinterpret_cast<NMLISTVIEW*>(hdr);
    // LVN_ITEMCHANGED also reports rows that lose a state, so a row is counted just when its new
    // state holds the selection.
    if (nm->uNewState & LVIS_SELECTED) changed.push_back(nm->iItem);
  });
  ChooseEntry(dialog.GetSafeWidget(), kIdList, 2);
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 2);
  // Comparing the whole vector also fails when the same click is reported twice.
  EXPECT_EQ(changed, std::vector<int>{2});
}

TEST_F(ListTest, EveryViewStyleShowsTheSameRows) {
  auto* widget = pelorn::ui::detail::AsListWidget(list.GetSafeWidget());
  for (DWORD view : {LV_VIEW_ICON, LV_VIEW_SMALLICON, LV_VIEW_LIST, LV_VIEW_DETAILS}) {
    list.SetView(view);
    EXPECT_EQ(list.GetView(), view);
    QAbstractItemView* shown = widget->CurrentView();
    EXPECT_EQ(shown->model()->rowCount(), 5);
    // The tree may be the visible view in the details style and in no other. Comparing the two
    // conditions checks both directions at once.
    EXPECT_EQ(shown == static_cast<QAbstractItemView*>(widget->Tree()), view == LV_VIEW_DETAILS);
  }
  // The view type is a number in the bits of LVS_TYPEMASK, so the old value is removed before the
  // new one is set. Changing the style this way has to switch the view just as SetView does.
  list.ModifyStyle(LVS_TYPEMASK, LVS_LIST);
  EXPECT_EQ(list.GetView(), LV_VIEW_LIST);
}

TEST_F(ListTest, HeaderShowsOneSortArrowAndColumnClicksAreNotified) {
  CHeaderCtrl* header = list.GetHeaderCtrl();
  ASSERT_NE(header, nullptr);
  // FALSE asks for a descending arrow, which the item format reports as HDF_SORTDOWN.
  header->SetSortArrow(1, FALSE);
  HDITEM item;
  // The mask tells GetItem which field to fill in, and it still holds for the SetItem call below.
  item.mask = HDI_FORMAT;
  header->GetItem(1, &item);
  EXPECT_EQ(item.fmt & (HDF_SORTUP | HDF_SORTDOWN), HDF_SORTDOWN);
  // Setting the arrow through the format of column 0 has to take it away from column 1, so
  // GetSortColumn now answers 0.
  item.fmt = HDF_SORTUP;
  header->SetItem(0, &item);
  // Starts with the opposite of the expected value, so the check fails if GetSortColumn does not
  // write it.
  BOOL ascending = FALSE;
  EXPECT_EQ(header->GetSortColumn(&ascending), 0);
  EXPECT_TRUE(ascending);
  int clicked = -1;
  dialog.OnControlNotify(kIdList, LVN_COLUMNCLICK, [&](NMHDR* hdr, LRESULT*) {
    clicked = reinterpret_cast<NMLISTVIEW*>(hdr)->iSubItem;
  });
  auto* widget = pelorn::ui::detail::AsListWidget(list.GetSafeWidget());
  QHeaderView* view = widget->Header();
  // The section position is in viewport coordinates, so the click goes to the viewport. Five
  // pixels in keeps it off the border between sections, where a press may start resizing a column.
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(view->sectionViewportPosition(2) + 5, view->height() / 2));
  EXPECT_EQ(clicked, 2);
}

struct EditCase {
  const char* name;
  // Becomes the result of LVN_ENDLABELEDIT: TRUE lets the list take the new text, FALSE keeps the
  // old one.
  LRESULT accept;
  std::u16string expected;
};
PELORN_PRINT_CASE_BY_NAME(EditCase)
class ListEditTest : public ListTest, public testing::WithParamInterface<EditCase> {};

TEST_P(ListEditTest, LabelEditingAsksTheDialogBeforeTakingTheText) {
  dialog.GetSafeWidget()->show();
  std::u16string offered;
  dialog.OnControlNotify(kIdList, LVN_ENDLABELEDIT, [&](NMHDR* hdr, LRESULT* result) {
    auto* info = reinterpret_cast<NMLVDISPINFO*>(hdr);
    // A null text pointer means that editing was cancelled. Otherwise the text is copied, because
    // the pointer belongs to the notification.
    offered = info->item.pszText ? info->item.pszText : u"(cancelled)";
    *result = GetParam().accept;
  });
  ASSERT_TRUE(list.EditLabel(1));
  auto* editor = list.GetSafeWidget()->findChild<QLineEdit*>(QStringLiteral("pelornLabelEdit"));
  ASSERT_NE(editor, nullptr);
  // Typing then replaces "alpha" as a whole, whatever the editor had selected when it opened.
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("omega"));
  QTest::keyClick(editor, Qt::Key_Return);
  ProcessEvents();  // the editor commits from the event loop
  // The dialog is offered the typed text in both cases; what it answers decides whether row 1
  // reads "omega" or "alpha" afterwards.
  EXPECT_EQ(offered, u"omega");
  EXPECT_EQ(list.GetItemText(1, 0), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Answers, ListEditTest,
                         testing::Values(EditCase{"Accepted", TRUE, u"omega"},
                                         EditCase{"Refused", FALSE, u"alpha"}),
                         pelorn::test::CaseName());

// The warnings Qt prints while a test runs.
QStringList g_warnings;
// qInstallMessageHandler takes a plain function pointer, so the messages go to a global list.
// Debug and info messages are dropped, warnings and worse are kept.
void KeepWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtDebugMsg && type != QtInfoMsg) g_warnings << message;
}

struct EndEditCase {
  const char* name;
  DWORD view;
  int key;  // 0: the focus moves to another control instead
  // What the notification brought: the typed text, or "(cancelled)" for a null pointer. The test
  // starts from "(not asked)", so a notification that never came is told apart from a cancelled
  // edit.
  std::u16string offered;
  std::u16string kept;
};
PELORN_PRINT_CASE_BY_NAME(EndEditCase)
class ListEndEditTest : public ListTest, public testing::WithParamInterface<EndEditCase> {};

// Enter and a click elsewhere keep the typed name, Escape the old one, in a report and in an
// icon view alike, and the editor is one of the view's own (Qt warns of any other).
TEST_P(ListEndEditTest, EnterAndLeavingCommitEscapeCancelsWithoutWarnings) {
  QWidget* window = dialog.GetSafeWidget();
  auto* other = new QLineEdit(window);  // where a click elsewhere puts the focus
  other->show();
  window->show();
  window->activateWindow();
  // Moving the focus between widgets sends the real focus events in an active window only, and the
  // cases with key 0 depend on the editor losing the focus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  list.SetView(GetParam().view);
  std::u16string offered = u"(not asked)";
  dialog.OnControlNotify(kIdList, LVN_ENDLABELEDIT, [&](NMHDR* hdr, LRESULT* result) {
    auto* info = reinterpret_cast<NMLVDISPINFO*>(hdr);
    offered = info->item.pszText ? info->item.pszText : u"(cancelled)";
    *result = TRUE;
  });
  g_warnings.clear();
  // Installed just before editing starts, so warnings from creating and showing the window do not
  // count.
  const QtMessageHandler previous = qInstallMessageHandler(KeepWarning);
  ASSERT_TRUE(list.EditLabel(1));
  auto* editor = window->findChild<QLineEdit*>(QStringLiteral("pelornLabelEdit"));
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("omega"));
  if (GetParam().key)
    QTest::keyClick(editor, static_cast<Qt::Key>(GetParam().key));
  else
    other->setFocus(Qt::MouseFocusReason);
  // The editor commits from the event loop, so this has to run before the old handler is put back;
  // a warning given during the commit would be missed otherwise.
  ProcessEvents();
  qInstallMessageHandler(previous);
  EXPECT_EQ(offered, GetParam().offered);
  EXPECT_EQ(list.GetItemText(1, 0), GetParam().kept);
  EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join(u'\n').toStdString();
}

// Escape still sends the notification, but without a text. Row 1 keeps "alpha" although the
// handler answers TRUE.
INSTANTIATE_TEST_SUITE_P(
    Endings, ListEndEditTest,
    testing::Values(EndEditCase{"EnterInReport", LV_VIEW_DETAILS, Qt::Key_Return, u"omega", u"omega"},
                    EndEditCase{"EscapeInReport", LV_VIEW_DETAILS, Qt::Key_Escape, u"(cancelled)", u"alpha"},
                    EndEditCase{"LeavingInReport", LV_VIEW_DETAILS, 0, u"omega", u"omega"},
                    EndEditCase{"EnterInIcons", LV_VIEW_ICON, Qt::Key_Return, u"omega", u"omega"},
                    EndEditCase{"EscapeInIcons", LV_VIEW_ICON, Qt::Key_Escape, u"(cancelled)", u"alpha"},
                    EndEditCase{"LeavingInIcons", LV_VIEW_ICON, 0, u"omega", u"omega"}),
    pelorn::test::CaseName());

// A name refused with a message (as an invalid file name is) while the window is not active
// (with a real X server the window becomes active again only some time after the message has
// closed): once it is active, the list has the keyboard focus, so the arrow keys move in it.
TEST_F(ListTest, AfterANameRefusedWithAMessageTheListHasTheFocus) {
  QWidget* window = dialog.GetSafeWidget();
  auto* before = new QLineEdit(window);  // a control before the list in the focus chain
  before->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QWidget elsewhere;
  dialog.OnControlNotify(kIdList, LVN_ENDLABELEDIT, [&](NMHDR*, LRESULT* result) {
    // AfxMessageBox does not return until its box is closed, so the key press that closes it has
    // to be arranged beforehand.
    WhenModal([](QWidget* box) { PressKey(box, Qt::Key_Return); });
    AfxMessageBox(u"The file name is not valid.", MB_OK);
    // Another window becomes active while the notification is still being handled, so the editing
    // ends in a window that is not the active one.
    elsewhere.show();
    elsewhere.activateWindow();
    *result = FALSE;
  });
  ASSERT_TRUE(list.EditLabel(1));
  auto* editor = window->findChild<QLineEdit*>(QStringLiteral("pelornLabelEdit"));
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, QStringLiteral("a/b"));
  QTest::keyClick(editor, Qt::Key_Return);
  ProcessEvents();
  // The second round takes up events that were queued while the first one ran.
  ProcessEvents();
  // processEvents does not by itself carry out deleteLater calls, so they are delivered here. The
  // focus is then judged with the deleted widgets really gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(list.GetItemText(1, 0), u"alpha");
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  auto* widget = pelorn::ui::detail::AsListWidget(list.GetSafeWidget());
  // The keyboard focus belongs to the inner view and not to the list widget around it, since the
  // view is what handles the arrow keys.
  EXPECT_EQ(QApplication::focusWidget(), widget->CurrentView());
}

TEST_F(ListTest, PressingARowAndMovingStartsADragOfThatRow) {
  dialog.GetSafeWidget()->show();
  int dragged = -1;
  dialog.OnControlNotify(kIdList, LVN_BEGINDRAG, [&](NMHDR* hdr, LRESULT*) {
    dragged = reinterpret_cast<NMLISTVIEW*>(hdr)->iItem;
  });
  auto* widget = pelorn::ui::detail::AsListWidget(list.GetSafeWidget());
  QWidget* viewport = widget->Tree()->viewport();
  // The row's rectangle is in viewport coordinates, and row 3 is charlie. The window is shown
  // first so that the rows are laid out.
  const QPoint start = widget->Tree()->visualRect(widget->Model()->index(3, 0)).center();
  QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
  // Built by hand so that the event says the left button is held during the move. A move names no
  // button that caused it, hence NoButton, and 30 pixels are beyond Qt's usual drag distance.
  QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(30, 0)), viewport->mapToGlobal(QPointF(start + QPoint(30, 0))),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, start + QPoint(30, 0));
  EXPECT_EQ(dragged, 3);
}

// Check boxes as a person uses them (a click on the box, the space bar) and as the dialog
// sets them; each change reaches the dialog as LVN_ITEMCHANGED with the state images.
TEST_F(ListTest, CheckBoxesAreToggledByClickSpaceAndSetCheckAndNotified) {
  dialog.GetSafeWidget()->show();
  EXPECT_FALSE(list.GetCheck(0)) << "no state image without LVS_EX_CHECKBOXES";
  list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_CHECKBOXES);
  // State image 1 is the empty box and 2 the ticked one. Turning the style on gives existing rows
  // image 1.
  EXPECT_EQ(list.GetItemState(0, LVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(1));
  std::vector<std::string> changes;
  // Connected after the style was set, so notices sent while the rows got their first image are
  // not recorded.
  dialog.OnControlNotify(kIdList, LVN_ITEMCHANGED, [&](NMHDR* hdr, LRESULT*) {
    auto* nm = reinterpret_cast<NMLISTVIEW*>(hdr);
    // Selection and focus changes arrive under the same code and are left out here. The image
    // number starts at bit 12, hence the shifts by 12.
    if ((nm->uOldState | nm->uNewState) & LVIS_STATEIMAGEMASK)
      changes.push_back(std::to_string(nm->iItem) + ":" + std::to_string(nm->uOldState >> 12) + ">" +
                        std::to_string(nm->uNewState >> 12) + " data " + std::to_string(nm->lParam));
  });
  QWidget* window = dialog.GetSafeWidget();
  ClickCheckBox(window, kIdList, 2);
  EXPECT_TRUE(list.GetCheck(2));
  EXPECT_EQ(list.GetSelectedCount(), 0u) << "a click on the box does not select the row";
  ChooseEntry(window, kIdList, 3);
  EXPECT_FALSE(list.GetCheck(3)) << "a click beside the box selects without checking";
  // The space bar acts on the row with the focus, which is row 3 after the click before it.
  PressKey(window, Qt::Key_Space);
  EXPECT_TRUE(list.GetCheck(3));
  ClickCheckBox(window, kIdList, 2);
  EXPECT_TRUE(list.SetCheck(4));
  EXPECT_TRUE(list.SetCheck(4)) << "setting the same state again changes nothing";
  EXPECT_TRUE(list.SetCheck(3, FALSE));
  EXPECT_FALSE(list.SetCheck(17));
  EXPECT_FALSE(list.GetCheck(17));
  // Five changes in the order made: row 2 on, row 3 on, row 2 off, row 4 on, row 3 off. The
  // repeated SetCheck(4) and the calls for row 17 add no entry.
  EXPECT_EQ(changes, (std::vector<std::string>{"2:1>2 data 10", "3:1>2 data 30", "2:2>1 data 10",
                                               "4:1>2 data 20", "3:2>1 data 30"}));
  const int added = list.InsertItem(list.GetItemCount(), u"foxtrot");
  EXPECT_EQ(list.GetItemState(added, LVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(1))
      << "a new row starts unchecked";
  list.SortItems(BySize, 0);
  // Bravo, with data 20, is the one row still ticked. It is looked up by its data because the sort
  // may have changed its index.
  EXPECT_EQ(list.GetCheck(list.FindItemByData(20)), TRUE) << "the mark moves with its row";
}

// Covers the answers for rows that do not exist: -1 from the search, FALSE from the removal and an
// empty text from GetItemText, none of them an error that stops the caller.
TEST_F(ListTest, DeletingAndFindingRows) {
  EXPECT_EQ(list.FindItemByData(30), 3);
  EXPECT_TRUE(list.DeleteItem(3));
  EXPECT_EQ(list.FindItemByData(30), -1);
  EXPECT_FALSE(list.DeleteItem(17));
  EXPECT_EQ(list.GetItemText(17, 0), u"");
  EXPECT_TRUE(list.DeleteAllItems());
  EXPECT_EQ(list.GetItemCount(), 0);
}

// A report list between two edit boxes, switched to another view only after it was shown.
constexpr UINT kBetweenDialog = 9503;
constexpr int kIdBefore = 9504;
constexpr int kIdAfter = 9505;
// The order of the calls is the tab order that the test expects, and the static text before the
// list gives it its accessible name.
const pelorn::ui::DialogTemplate kBetweenTemplate{kBetweenDialog, u"Between", [](CTemplateBuilder& b) {
  b.Edit(kIdBefore);
  b.Static(IDC_STATIC, u"Session &files:");
  b.List(kIdList, LVS_REPORT);
  b.Edit(kIdAfter);
}};

TEST(ListViewsMadeLater, AnotherViewTakesTheReportsPlaceInTabOrderNameSelectionAndColours) {
  CDialog dialog;
  CListCtrl list;
  ASSERT_TRUE(dialog.Create(kBetweenDialog));
  ASSERT_TRUE(list.SubclassDlgItem(kIdList, &dialog));
  list.InsertColumn(0, u"Name");
  for (const char16_t* name : {u"alpha", u"bravo", u"charlie"}) list.InsertItem(list.GetItemCount(), name);
  list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  // Selection and colour are set while the report is showing, so the other views have to take both
  // over when they are switched to.
  list.SetBkColor(RGB(0x20, 0x40, 0x60));
  QWidget* window = dialog.GetSafeWidget();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));

  for (DWORD view : {LV_VIEW_ICON, LV_VIEW_LIST}) {
    SCOPED_TRACE(view);
    list.SetView(view);
    auto* widget = pelorn::ui::detail::AsListWidget(list.GetSafeWidget());
    QAbstractItemView* shown = widget->CurrentView();
    ASSERT_NE(shown, static_cast<QAbstractItemView*>(widget->Tree()));
    EXPECT_TRUE(shown->selectionModel()->isRowSelected(1, QModelIndex()));
    EXPECT_EQ(shown->palette().color(QPalette::Base), QColor(0x20, 0x40, 0x60));
    // The name comes from the static text "Session &files:" without the mnemonic sign and the
    // colon.
    EXPECT_EQ(shown->accessibleName(), QStringLiteral("Session files"));
    // Each round starts from the edit before the list. A view left at the end of the focus chain
    // would be passed over by the first Tab, which would land in the edit after the list.
    dialog.GetDlgItem(kIdBefore)->SetFocus();
    PressKey(window, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), shown);
    PressKey(window, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.GetDlgItem(kIdAfter)->GetSafeWidget());
  }
}
}  // namespace
