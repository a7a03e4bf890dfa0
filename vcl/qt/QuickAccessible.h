// The accessible table of a control shown by a Qt Quick item, in Qt Quick's accessible tree.
#pragma once

namespace vcl {

class TQuickHostItem;

// Makes the item one that Qt Quick shows to assistive technology (as its Accessible attached
// object would), with the role of a table, and installs, once, the factory that gives such an
// item the accessible table of its control.
void ShowAccessibleTable(TQuickHostItem& item);

}  // namespace vcl
