#pragma once

#include "app/ui/documents.h"

namespace purselane {

// The kinds of file the program opens by name, each with the window that opens it: the one place beside
// RegisterWindows that knows the record keepers.
DocumentKinds ProgramDocuments();

} // namespace purselane
