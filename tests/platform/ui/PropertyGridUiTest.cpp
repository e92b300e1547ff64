// The property grid: groups and items in order, an item's own reaction to clicks and keys,
// and in-place editing that tells the parent.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <pelorn/platform/ui/Dialog.h>
#include <pelorn/platform/ui/DialogTemplate.h>
#include <pelorn/platform/ui/PropertyGridCtrl.h>
#include <pelorn/platform/ui/TemplateBuilder.h>

#include "support/ui/UiDriver.h"

namespace {
using namespace pelorn::test;
// Puts a property grid in place of a dialog's placeholder and works it with mouse and keys. An
// event sent to the tree reaches the item under it or the selected one, the item changes its value
// as a user would, and the grid sends WM_PROPERTYGRID_CHANGED to the dialog. The fixture's handler
// records the item's name in `changed`, so a test can check both the new value and how often the
// parent was told.
constexpr UINT kGridDialog = 9551;
constexpr int kIdPlaceholder = 9552;
constexpr UINT kIdGrid = 9553;
const pelorn::ui::DialogTemplate kTemplate{kGridDialog, u"Grid", [](CTemplateBuilder& b) {
  b.Static(kIdPlaceholder, u"")->setMinimumSize(320, 200);
}};

// An on/off item that flips when its name is clicked or the space bar is pressed.
class FlipItem : public CPropertyGridProperty {
 public:
  FlipItem(const std::u16string& name, LONG value) : CPropertyGridProperty(name, PropertyValue(value)) {}
  void OnClickName(POINT) override { Flip(); }
  // Only the space bar flips the value, but TRUE is returned for other characters too.
  BOOL PushChar(UINT nChar) override {
    if (nChar == u' ') Flip();
    return TRUE;
  }
  // Without an editor the value can't be typed in, so clicks and the space bar go through Flip
  // alone.
  BOOL HasValueEditor() const override { return FALSE; }

 private:
  // A disabled item stops here, so neither its value nor the parent's record changes. Otherwise 0
  // becomes 1 and 1 becomes 0. The value has to stay a LONG, as the constructor made it, because
  // std::get throws for another type.
  void Flip() {
    if (IsEnabled()) ChangeValueByUser(PropertyValue(LONG{std::get<LONG>(GetValue()) ? 0 : 1}));
  }
};

// Builds the dialog, the grid and two groups with one item each for every test. `flip` and `name`
// point into the grid's items and are not deleted here.
class GridTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dialog.Create(kGridDialog));
    dialog.GetSafeWidget()->show();
    QApplication::setActiveWindow(dialog.GetSafeWidget());
    // Needs the created dialog, since the placeholder it replaces is one of that dialog's
    // controls.
    ASSERT_TRUE(grid.CreateInPlaceOf(kIdPlaceholder, &dialog, kIdGrid));
    // A plain number as second argument makes a group carrying that number as its data, while a
    // PropertyValue makes an item with a value.
    auto* terminal = new CPropertyGridProperty(u"Terminal", 0);
    flip = new FlipItem(u"Copy on select", 0);
    terminal->AddSubItem(flip);
    auto* editor = new CPropertyGridProperty(u"Editor", 1);
    name = new CPropertyGridProperty(u"Editor name", PropertyValue(std::u16string(u"vi")));
    editor->AddSubItem(name);
    grid.AddProperty(terminal);
    grid.AddProperty(editor);
    // A row inside a collapsed group has no visible rectangle, so CellCentre would give no usable
    // point for it.
    grid.ExpandAll();
    grid.GetSafeWidget()->setMinimumSize(320, 200);
    dialog.GetSafeWidget()->adjustSize();
    // Lets the pending layout finish before a test asks for cell positions.
    ProcessEvents();
    // The message carries the grid's ID in the first parameter and the changed item's address in
    // the second, hence the cast back to a pointer.
    dialog.OnMessage(WM_PROPERTYGRID_CHANGED, [this](WPARAM id, LPARAM item) {
      EXPECT_EQ(id, kIdGrid);
      changed.push_back(reinterpret_cast<CPropertyGridProperty*>(item)->GetName());
      return LRESULT{0};
    });
  }
  QTreeWidget* Tree() { return static_cast<QTreeWidget*>(grid.GetSafeWidget()); }
  // Looks the row up by its exact name at any depth and takes the first hit, so names in the
  // fixture must be unique. The point is in viewport coordinates, which is why the clicks go to
  // the viewport and not to the tree.
  QPoint CellCentre(CPropertyGridProperty* prop, int column) {
    QTreeWidgetItem* row = Tree()->findItems(QString::fromStdU16String(prop->GetName()),
                                             Qt::MatchExactly | Qt::MatchRecursive)
                               .value(0);
    return Tree()->visualRect(Tree()->indexFromItem(row, column)).center();
  }

  CDialog dialog;
  CPropertyGridCtrl grid;
  FlipItem* flip = nullptr;
  CPropertyGridProperty* name = nullptr;
  std::vector<std::u16string> changed;
};

TEST_F(GridTest, GroupsAndItemsKeepTheirOrderAndAreFoundByName) {
  ASSERT_EQ(grid.GetPropertyCount(), 2);
  EXPECT_EQ(grid.GetProperty(0)->GetName(), u"Terminal");
  EXPECT_EQ(grid.GetProperty(1)->GetData(), 1u);
  EXPECT_TRUE(grid.GetProperty(1)->IsGroup());
  EXPECT_EQ(grid.FindItemByName(u"Editor name"), name);
  EXPECT_EQ(grid.FindItemByName(u"Terminal"), nullptr) << "groups are not items";
  EXPECT_FALSE(Control(dialog.GetSafeWidget(), kIdPlaceholder)->isVisible()) << "the grid takes its place";
}

TEST_F(GridTest, ItemsReactThroughTheirOwnHooks) {
  QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(flip, 0));
  EXPECT_EQ(std::get<LONG>(flip->GetValue()), 1);
  // The key goes to the selected item, and only while the tree has the focus, so both are set
  // before the space bar is pressed.
  grid.SetCurSel(flip);
  Tree()->setFocus();
  QTest::keyClick(Tree(), Qt::Key_Space);
  EXPECT_EQ(std::get<LONG>(flip->GetValue()), 0);
  flip->Enable(FALSE);
  QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(flip, 0));
  EXPECT_EQ(std::get<LONG>(flip->GetValue()), 0) << "a disabled item keeps its value";
  // Two entries, one for the click and one for the space bar; the click on the disabled item adds
  // none.
  EXPECT_EQ(changed, (std::vector<std::u16string>{u"Copy on select", u"Copy on select"}));
}

TEST_F(GridTest, DoubleClickEditsTheValueInPlaceAndTellsTheParent) {
  QTest::mouseDClick(Tree()->viewport(), Qt::LeftButton, Qt::NoModifier, CellCentre(name, 1));
  // Item views normally open their editor as a child of the viewport; the whole tree is searched
  // only if none is there.
  auto* editor = Tree()->viewport()->findChild<QLineEdit*>();
  if (!editor) editor = Tree()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  // Selected so that the typed text replaces "vi" instead of being added to it.
  editor->selectAll();
  QTest::keyClicks(editor, QStringLiteral("nano"));
  QTest::keyClick(editor, Qt::Key_Return);
  ProcessEvents();
  EXPECT_EQ(std::get<std::u16string>(name->GetValue()), u"nano");
  EXPECT_EQ(changed, std::vector<std::u16string>{u"Editor name"});
  // Comes last, after the final use of `name`, which points to one of the items being removed.
  grid.RemoveAll();
  EXPECT_EQ(grid.GetPropertyCount(), 0);
}
}  // namespace
