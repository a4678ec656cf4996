#pragma once

#include "import/LoadModeImportDlg.h"

// Imports one delimited text file as a data matrix: each line is split at
// its own separator (a tab when it holds one, else a comma, else a
// semicolon, else a space), quoted fields kept whole.
class loadDataFromASCIIDlg : public LoadModeImportDlg
{
    Q_OBJECT
public:
    loadDataFromASCIIDlg(const QString& fileName, KVB::Interfaces::NodeBase* root);

public slots:
    void slot_Trs(int state) override;

protected:
    QGroupBox* buildFirstGroup() override;
    void setValidators() override;
    QString locationText(const QVariant& cell) const override;

private:
    void readTextPreview();
};
