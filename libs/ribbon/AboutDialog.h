#pragma once

#include <QMessageBox>

namespace Qtitan {

// The About box: product name and version, where to learn more, and the
// rights notice.
class AboutDialog : public QMessageBox
{
    Q_OBJECT
public:
    // Builds the box; an empty title gives "About Us".
    AboutDialog(QWidget* parent, const QString& title, const QString& version);

    // Shows the box modally and destroys it when it closes.
    static void showAboutBox(QWidget* parent, const QString& title, const QString& version);
};

} // namespace Qtitan
