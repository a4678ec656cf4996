#pragma once

#include <QString>

namespace KVB {
namespace Interfaces {

// The texts the program itself writes into a project (folder, result, plot
// and set names, tags, plot and axis titles, name-column titles, the
// information text of a matrix) are stored in English: files and lookups by
// name or tag depend on them. Whatever shows them to the user passes them
// through shown() (or shownDescription()), which gives the text in the
// language of the interface. A text the program does not know, such as a name
// the user gave, comes back unchanged.
class NodeText
{
public:
    // The text as the interface shows it. A known text followed by a number
    // ("PC 3", "Class 2") or by a part in brackets ("Prediction Diagnostics
    // (0)", "PC 1 (fat)", "Reference Y [ octane ]") shows its known part
    // translated and the rest as it is.
    static QString shown(const QString& stored);
    // An information text: each line's label ("Matrix:", "Size:") translated.
    static QString shownDescription(const QString& stored);
};

} // namespace Interfaces
} // namespace KVB
