// The earlier main window's user manual, user guide wizard and printing of
// the active node window.
#include "legacy/MainWindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>


#include "app/ActionLook.h"
#include "app/UserGuideDocument.h"
#include "base/MdiChild.h"
#include "workflow/UserWizard.h"

void MainWindow::openHelpDocument()
{
    if (!UserGuideDocument::open())
        QMessageBox::warning(nullptr, tr("Warning!"), tr("Can't open the user document."));
}

// Creates the guide on the first call and keeps it, so later calls only bring it back to the
// front. It is shown modeless, which leaves the main window usable beside it.
void MainWindow::showUserGuid()
{
    if (!m_userWizard) {
        m_userWizard = new UserWizard(nullptr);
        ActionLook::apply(sender(), m_userWizard, true);
        // The guide's links start the window's commands; a command the window
        // does not have is not linked.
        static const struct
        {
            // Both texts must be normalized signatures, without spaces or parameter names, because
            // the meta-object compares them as plain strings. The compiler does not check them.
            const char* signal;
            const char* slot;
        } links[] = {
            {"newProjectSignal()", "newProject()"},
            {"importDataFromFoldSignal()", "loadData()"},
            {"importDataFromFileSignal()", "slot_loadSpcFile()"},
            {"newReportSignal()", "dataReportDlg()"},
            {"modifyReportSignal()", "dataReportDlg()"},
            {"newBatchSignal()", "slot_newBatchNodeDlg()"},
            {"modifyBatchSignal()", "slot_modifyBatchNodeDlg()"},
            {"applyBatchSignal()", "slot_applyBatchNodeDlg()"},
            {"setPrefrencesSignal()", "slot_preferenceSet()"},
            {"setParametersSignal()", "parameterSetDlg()"},
        };
        // metaObject() is virtual and the index searches include base classes, so inherited
        // signals and slots are found too.
        const QMetaObject* wizardMeta = m_userWizard->metaObject();
        const QMetaObject* ownMeta = metaObject();
        for (const auto& link : links) {
            const int signal = wizardMeta->indexOfSignal(link.signal);
            const int slot = ownMeta->indexOfSlot(link.slot);
            // A name that is not found gives -1, and that row is skipped without a message. Since
            // the loop runs only when the wizard is created, each link is made once; linking on
            // every call would start a command several times per click.
            if (signal >= 0 && slot >= 0)
                connect(m_userWizard, wizardMeta->method(signal), this, ownMeta->method(slot));
        }
    }
    m_userWizard->show();
    m_userWizard->raise();
}

// ---------------------------------------------------------------- printing

namespace {

// The node window in front, or null (after the warning) when there is none.
MdiChild* activeNodeWindow(QMdiArea* area, QWidget* parent)
{
    // The cast also gives null for a sub-window that holds some other kind of widget, so such a
    // window gets the same warning as an empty area.
    QMdiSubWindow* sub = area ? area->activeSubWindow() : nullptr;
    auto* child = sub ? qobject_cast<MdiChild*>(sub->widget()) : nullptr;
    if (!child)
        QMessageBox::warning(parent, MainWindow::tr("Warning!"),
                             MainWindow::tr("No Contents to be Found for Printing Preview."));
    return child;
}

} // namespace

void MainWindow::on_action_printFile_triggered()
{
    MdiChild* child = activeNodeWindow(m_mdiArea, this);
    if (!child)
        return;
    // Taken before the print dialog opens, so the page shows the window as it was when the command
    // was given. The stored image is replaced even if the user then cancels.
    m_printImage = child->grab();
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // At the top left of the page, at the image's own size.
    QPainter painter(&printer);
    painter.drawPixmap(0, 0, m_printImage);
    // Ending the painter completes the print job while the printer object still exists.
    painter.end();
}

void MainWindow::on_action_printPreviewFile_triggered()
{
    MdiChild* child = activeNodeWindow(m_mdiArea, this);
    if (!child)
        return;
    // Grabbed once and kept in the member, because the paint slot receives only the printer and
    // has to find the picture there.
    m_printImage = child->grab();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::NativeFormat);
    QPrintPreviewDialog preview(&printer, this);
    // This replaces the whole set of window flags, so Qt::Dialog and the close button must be
    // listed again beside the two added buttons.
    preview.setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                           | Qt::WindowCloseButtonHint);
    // Has to precede exec(), during which the preview requests its pages; without the connection
    // they would stay blank.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &MainWindow::slot_previewDialogPaintRequested);
    preview.exec();
}

// Can run several times in one preview, for example after a change of page orientation. It only
// draws the stored image and never grabs the window again, so each pass shows the same picture.
void MainWindow::slot_previewDialogPaintRequested(QPrinter* printer)
{
    if (!printer)
        return;
    QPainter painter(printer);
    painter.drawPixmap(0, 0, m_printImage);
    painter.end();
}
