/*
 * Fills a standard message box with the product texts and an optional logo, then runs it modally.
 */
#include "ribbon/AboutDialog.h"

#include <QPixmap>

namespace Qtitan {

AboutDialog::AboutDialog(QWidget* parent, const QString& title, const QString& version)
    : QMessageBox(parent)
{
    // These texts are translated in the QMessageBox context, the default window title below in
    // this class's own.
    setText(QMessageBox::tr("<h3>Lumetrix</h3><p>Version %1</p>").arg(version));
    setInformativeText(QMessageBox::tr(
        "<p>For more information about Lumetrix, its manuals and updates, please contact "
        "ZK or visit the ZK web site.</p>"
        "<p>Copyright &copy; ZK. All rights reserved.</p>"));
    setWindowTitle(title.isEmpty() ? tr("About Us") : title);
    const QPixmap logo(QStringLiteral(":/res/ZK.png"));
    // If the image cannot be loaded the box simply has no picture.
    if (!logo.isNull())
        setIconPixmap(logo);
    setStandardButtons(QMessageBox::Ok);
}

void AboutDialog::showAboutBox(QWidget* parent, const QString& title, const QString& version)
{
    // The box lives on the stack: exec returns once it is closed, and it is destroyed here even
    // when it has a parent.
    AboutDialog box(parent, title, version);
    box.exec();
}

} // namespace Qtitan
