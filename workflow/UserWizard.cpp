/*
 * Shows the user guide as a wizard of eighteen web pages and can save the guide as a PDF. Signals
 * from the script objects of certain pages' web views are passed on as the wizard's own, so its
 * owner needs no access to the pages. Saving goes from the button to loadUserGuidPdf, which asks
 * for a name, and on to copyGuidePdf, which copies the file guidePdfPath picks. On a resize the
 * wizard tells its pages through sizeChanged to adjust their views.
 */
#include "workflow/UserWizard.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>

#include "algorithms/OrvaneDllLanguage.h"
#include "workflow/PageBase.h"
#include "workflow/UserGuidePages.h"
#include "workflow/UserWizard_ObjClass.h"
#include "workflow/UserWizard_WebView.h"

UserWizard::UserWizard(QWidget* parent)
    : QWizard(parent)
{
    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    setWizardStyle(QWizard::WizardStyle(4));
    setWindowTitle(tr("User Guide"));
    resize(839, 613);
    setMinimumSize(660, 250);

    auto* save = new QPushButton(tr("Save as a whole"), this);
    setButton(QWizard::CustomButton1, save);
    // Qt shows a custom button only when its option is on as well.
    setOption(QWizard::HaveCustomButton1, true);
    connect(save, &QPushButton::clicked, this, &UserWizard::loadUserGuidPdf);
    // After Finish the next showing starts on the first page.
    connect(this, &QWizard::accepted, this, &QWizard::restart);

    QList<PageBase*> pages{new Page1,  new Page2,  new Page3,  new Page4,  new Page5,  new Page6,
                           new Page7,  new Page8,  new Page9,  new Page10, new Page11, new Page12,
                           new Page13, new Page14, new Page15, new Page16, new Page17, new Page18};
    // addPage gives out ids from 0 in list order, so the list decides the order of showing. The
    // wizard also takes over the pages, which were made without a parent.
    for (PageBase* p : pages)
        addPage(p);

    // Takes the number from the class name, not the wizard's page id: obj(2) reads pages.at(1),
    // which is Page2.
    auto obj = [&](int page) { return pages.at(page - 1)->webView()->scriptObject(); };
    connect(obj(2), &UserWizard_ObjClass::newProjectSignal, this, &UserWizard::newProjectSignal);
    connect(obj(3), &UserWizard_ObjClass::importDataFromFoldSignal, this, &UserWizard::importDataFromFoldSignal);
    connect(obj(4), &UserWizard_ObjClass::importDataFromFileSignal, this, &UserWizard::importDataFromFileSignal);
    connect(obj(11), &UserWizard_ObjClass::newReportSignal, this, &UserWizard::newReportSignal);
    connect(obj(11), &UserWizard_ObjClass::modifyReportSignal, this, &UserWizard::modifyReportSignal);
    connect(obj(13), &UserWizard_ObjClass::newBatchSignal, this, &UserWizard::newBatchSignal);
    connect(obj(14), &UserWizard_ObjClass::modifyBatchSignal, this, &UserWizard::modifyBatchSignal);
    connect(obj(15), &UserWizard_ObjClass::applyBatchSignal, this, &UserWizard::applyBatchSignal);
    connect(obj(16), &UserWizard_ObjClass::setPrefrencesSignal, this, &UserWizard::setPrefrencesSignal);
    connect(obj(17), &UserWizard_ObjClass::setParametersSignal, this, &UserWizard::setParametersSignal);

    for (int id : pageIds())
        if (auto* p = qobject_cast<PageBase*>(page(id)))
            connect(this, &UserWizard::sizeChanged, p, &PageBase::doWhenSizeChanged);
}

QString UserWizard::guidePdfPath()
{
    // The Chinese edition when the program speaks Chinese.
    const QString zh = PageBase::guideRoot() + QStringLiteral("/res/zh/UserGuid.pdf");
    // A missing Chinese file leads to the general one. That one is not checked here; copyGuidePdf
    // fails on opening it if it is absent.
    if (KVB::OrvaneDllLanguage::Instance()->isChinese() && QFileInfo(zh).isFile())
        return zh;
    return PageBase::guideRoot() + QStringLiteral("/res/UserGuid.pdf");
}

bool UserWizard::copyGuidePdf(const QString& path)
{
    QFile source(guidePdfPath());
    if (!source.open(QIODevice::ReadOnly))
        return false;
    // Written beside the target and renamed over it at the end: a failed
    // save leaves the file that was there.
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly))
        return false;
    // Copies in blocks of up to 65536 bytes: a file of 150000 bytes gives reads of 65536, 65536
    // and 18928, then 0 for the end.
    char buffer[1 << 16];
    for (;;) {
        const qint64 n = source.read(buffer, sizeof buffer);
        if (n < 0) {
            target.cancelWriting();
            return false;
        }
        if (n == 0)
            break;
        // A short write counts as a failure too, so a cut-off PDF does not replace the target.
        if (target.write(buffer, n) != n) {
            target.cancelWriting();
            return false;
        }
    }
    return target.commit();
}

void UserWizard::loadUserGuidPdf()
{
    QFileDialog dialog(this, tr("Save User Guide"), QString(), QString());
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({tr("PDF files (*.pdf)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString path = dialog.selectedFiles().first();
    // Case is ignored, so Guide.PDF stays as it is, while notes.txt becomes notes.txt.pdf.
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    // The dialog has asked before an existing file is replaced.
    if (!copyGuidePdf(path))
        QMessageBox::information(this, tr("Information"), tr("User Guide File Saved in Failure."), QMessageBox::Ok);
}

void UserWizard::resizeEvent(QResizeEvent* event)
{
    // Sent before the base class handles the event; a page whose own size then changes adjusts its
    // view again in its own resizeEvent.
    emit sizeChanged();
    QWizard::resizeEvent(event);
}
