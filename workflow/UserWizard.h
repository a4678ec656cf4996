#pragma once

#include <QWizard>

class QResizeEvent;

// The user guide: eighteen HTML pages with Back and Next, whose links can
// start the matching commands of the main window (passed on through the
// signals below), and "Save as a whole", which saves the guide as one PDF.
class UserWizard : public QWizard
{
    Q_OBJECT
public:
    explicit UserWizard(QWidget* parent = nullptr);

    // The PDF "Save as a whole" copies: the program folder's
    // res/UserGuid.pdf.
    static QString guidePdfPath();
    // Copies the guide PDF to path, replacing a file there only once the
    // copy is complete; false when the guide PDF is missing or the target
    // cannot be written (the file there is then left as it was).
    static bool copyGuidePdf(const QString& path);

signals:
    void sizeChanged();
    void newProjectSignal();
    void importDataFromFoldSignal();
    void importDataFromFileSignal();
    void newReportSignal();
    void modifyReportSignal();
    void newBatchSignal();
    void modifyBatchSignal();
    void applyBatchSignal();
    void setPrefrencesSignal();
    void setParametersSignal();

public slots:
    void loadUserGuidPdf();
    void resizeEvent(QResizeEvent* event) override;
};
