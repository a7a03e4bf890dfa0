// The accessible objects of a control that shows a table (vcl/Accessibility.h): the table, its
// cells and headers as Qt accessible interfaces, which the window system's bridge (AT-SPI
// on Linux) shows to screen readers.
#pragma once

namespace vcl {

// Installs, once, the factory that gives such a control's host widget its accessible table.
void InstallAccessibleFactory();

}  // namespace vcl
