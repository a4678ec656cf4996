#pragma once

#include <QDialog>

class QComboBox;

// Asks which kind of data file the next import reads: Excel, text,
// MATLAB, SPC, SPA, JCAMP-DX or FOSS (indexes 0 to 6).
class LoadDataSelectFileTypeDlg : public QDialog
{
    Q_OBJECT
public:
    explicit LoadDataSelectFileTypeDlg(QWidget* parent = nullptr);

    int selectedFileType() const;
    QComboBox* typeCombo() const { return m_combo; }

private:
    QComboBox* m_combo = nullptr;
};
