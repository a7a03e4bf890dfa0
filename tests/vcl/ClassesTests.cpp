// Owners, string lists and controls' parents.
#include <gtest/gtest.h>

#include <QWidget>

#include "calpanel/vcl/Classes.h"
#include "calpanel/vcl/Controls.h"
#include "calpanel/vcl/qt/HostWidget.h"

namespace {

using namespace vcl;

// Counts its live instances in an int the test holds: the constructor raises it, the destructor
// lowers it. It keeps a reference, so that int must outlive each instance.
class Tracked : public TComponent {
 public:
  Tracked(TComponent* owner, int& alive) : TComponent(owner), alive_(alive) { ++alive_; }
  ~Tracked() override { --alive_; }

 private:
  int& alive_;
};

TEST(Components, OwnerDestroysWhatItOwnsAndAnOwnedOneLeavesItsOwner) {
  int alive = 0;
  auto* owner = new TComponent(nullptr);
  auto* a = new Tracked(owner, alive);
  new Tracked(a, alive);  // owned by a, so destroyed with it
  auto* c = new Tracked(owner, alive);
  c->SetName("c");
  EXPECT_EQ(owner->FindComponent("c"), c);
  // Deleting an owned component directly must also take it off the owner's list. Otherwise the
  // lookup below could return a dangling pointer and the owner's own destruction would delete c
  // again.
  delete c;
  EXPECT_EQ(owner->ComponentCount(), 1);
  EXPECT_EQ(owner->FindComponent("c"), nullptr);
  // Three were created and c is gone, which leaves a and the one a owns. Deleting the owner has to
  // reach both levels to bring this to 0.
  EXPECT_EQ(alive, 2);
  delete owner;
  EXPECT_EQ(alive, 0);
}

TEST(Components, NamesIgnoreCaseAndADuplicateIsRefusedNamingBoth) {
  TComponent owner(nullptr);
  auto* first = new TComponent(&owner);
  auto* second = new TComponent(&owner);
  first->SetName("CalenPnl1");
  EXPECT_EQ(owner.FindComponent("calenpnl1"), first);
  EXPECT_EQ(owner.FindComponent("CALENPNL1"), first);
  try {
    second->SetName("calenPNL1");
    ADD_FAILURE() << "a second component took the name";
  } catch (const EComponentError& e) {
    const std::string message = e.what();
    // The search is case-sensitive, so the message must hold the spelling already in use and the
    // refused one, each as it was given.
    EXPECT_NE(message.find("CalenPnl1"), std::string::npos) << message;
    EXPECT_NE(message.find("calenPNL1"), std::string::npos) << message;
  }
  // A refused name changes nothing: second stays unnamed and can still take another name below.
  EXPECT_EQ(second->GetName(), "");
  first->SetName("CALENPNL1");  // a component may respell its own name
  EXPECT_EQ(first->GetName(), "CALENPNL1");
  second->SetName("Other");
  EXPECT_EQ(owner.FindComponent("other"), second);
}

TEST(StringLists, AddIndexAssignClear) {
  TStringList list;
  EXPECT_EQ(list.Add("a"), 0);
  EXPECT_EQ(list.Add("b"), 1);
  list.Add("a");
  // Duplicates are kept, so the count is 3 while IndexOf reports the first match, 0.
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list[1], "b");
  EXPECT_EQ(list.IndexOf("a"), 0);
  EXPECT_EQ(list.IndexOf("c"), -1);

  TStringList copy;
  copy.Add("old");
  copy.Assign(list);
  // Changing the source after Assign shows that the copy holds its own strings. The count of 3
  // shows that "old" was replaced, not added to.
  list.Put(0, "changed");
  EXPECT_EQ(copy.Count(), 3);
  EXPECT_EQ(copy[0], "a");

  copy.Assign(copy);  // assigning a list to itself keeps it
  EXPECT_EQ(copy.Count(), 3);
  copy.Delete(0);
  // The copy held a, b, a, and deleting index 0 moves the rest down by one.
  EXPECT_EQ(copy[0], "b");
  copy.Clear();
  EXPECT_EQ(copy.Count(), 0);
  EXPECT_THROW(copy.Get(0), Exception);
}

TEST(Controls, ParentFontFollowsTheParentUntilTheFontIsSet) {
  TWinControl parent(nullptr);
  TWinControl child(nullptr);
  child.SetParent(&parent);
  parent.GetFont().SetHeight(-20);
  EXPECT_EQ(child.GetFont().GetHeight(), -20);
  EXPECT_TRUE(child.GetParentFont());
  // Changing the font through the reference is enough to end the following. The height of -20
  // taken from the parent stays, and the parent's later -9 no longer arrives.
  child.GetFont().SetStyle({fsBold});
  EXPECT_FALSE(child.GetParentFont());
  parent.GetFont().SetHeight(-9);
  EXPECT_EQ(child.GetFont().GetHeight(), -20);
  // Parent and child are both locals without an owner, so the link is undone before either is
  // destroyed.
  child.SetParent(nullptr);
}

TEST(Controls, ParentColorFollowsTheParentDownTheTree) {
  TWinControl parent(nullptr), child(nullptr), grandchild(nullptr);
  child.SetParent(&parent);
  grandchild.SetParent(&child);
  // Following the colour is switched on explicitly here, whereas the font test above relies on the
  // default.
  child.SetParentColor(true);
  grandchild.SetParentColor(true);
  parent.SetColor(clTeal);
  EXPECT_EQ(child.GetColor(), clTeal);
  EXPECT_EQ(grandchild.GetColor(), clTeal);
  child.SetColor(clRed);  // stops taking the parent's colour
  parent.SetColor(clBlue);
  EXPECT_EQ(child.GetColor(), clRed);
  // The grandchild follows its direct parent: it takes red from child, and the blue set on parent
  // stops at child.
  EXPECT_EQ(grandchild.GetColor(), clRed);
  grandchild.SetParent(nullptr);
  child.SetParent(nullptr);
}

TEST(Controls, ChildWindowsFollowTheParentsWindow) {
  TWinControl parent(nullptr);
  // Owner and parent are separate links: the constructor argument decides who deletes the child,
  // SetParent decides whose window holds it.
  auto* child = new TWinControl(&parent);
  child->SetParent(&parent);
  child->SetBounds(3, 4, 20, 10);
  // Setting a parent and bounds creates no window yet. Asking the parent for its handle then
  // creates the child's as well.
  EXPECT_FALSE(child->HandleAllocated());
  parent.HandleNeeded();
  // An ASSERT, because the next line needs the child's widget to exist.
  ASSERT_TRUE(child->HandleAllocated());
  EXPECT_EQ(HostWidgetOf(*child)->parentWidget(), HostWidgetOf(parent));
}

}  // namespace
