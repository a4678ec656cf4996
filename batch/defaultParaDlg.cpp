/*
 * Lets the user edit the default parameters of the methods in a catalogue tree and exchange them
 * with XML files. A press on a tree row runs selectedChangedSlot, which asks buildPanel for the
 * method's panel or falls back to a message box. buildPanel takes the panel from the method
 * registry and records its store and refresh callbacks in m_entries. OkBtnSlot runs all store
 * callbacks, and loadFrom runs all refresh callbacks once a file has been accepted. Files are
 * written from the default-parameter store and not from the widgets, so slot_save stores the
 * panels before it calls saveTo.
 */
#include "batch/defaultParaDlg.h"

#include <QDomDocument>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QSplitter>
#include <QTextEdit>
#include <QTextStream>
#include <QTreeView>
#include <QVBoxLayout>

#include "nodes/core/NodeProject.h"
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/settings/nodePreferenceValue.h"
#include "nodes/settings/preference_basicSet.h"
#include "params/MethodRegistry.h"
#include "project/MethodsNodeProject.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

namespace {

// The largest default-parameter file read.
constexpr qint64 MaxDefaultsFileSize = 32 * 1024 * 1024;

QIcon defaultsDlgIcon(const char* name)
{
    return QIcon(QStringLiteral(":/res/") + QLatin1String(name));
}

NodeDefultValue* store()
{
    return NodeDefultValue::Instance();
}

} // namespace

defaultParaDlg::defaultParaDlg(QWidget* parent) : QDialog(parent)
{
    m_area = new QWidget;
    m_tree = new QTreeView;
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // The helper is needed only to build the catalogue. Its project outlives it and belongs to the
    // dialog from here on; the destructor deletes it through m_root.
    auto* methods = new MethodsNodeProject(true, nullptr);
    methods->setName(tr("Default Parameter"));
    m_root = methods->project();
    m_model = new ProjectTreeModel(m_root);
    delete methods;
    m_tree->setModel(m_model);

    m_areaLayout = new QVBoxLayout(m_area);

    m_ok = new QPushButton(tr("OK"));
    m_apply = new QPushButton(tr("Apply"));
    m_cancel = new QPushButton(tr("Cancel"));
    m_save = new QPushButton(tr("Save to File"));
    m_load = new QPushButton(tr("Data Load from File"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {m_load, m_save, m_ok, m_cancel, m_apply})
        buttons->addWidget(b);

    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->addWidget(m_area);
    rightLayout->addStretch(1);
    rightLayout->addLayout(buttons);

    auto* splitter = new QSplitter;
    m_tree->setMinimumWidth(250);
    m_tree->setMaximumWidth(400);
    splitter->addWidget(m_tree);
    splitter->addWidget(right);
    splitter->setChildrenCollapsible(false);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);

    // The signal reports mouse presses, not changes of the current index. Setting the current
    // index below therefore shows nothing by itself, and the constructor calls selectedChangedSlot
    // directly for the first method.
    connect(m_tree, &QTreeView::pressed, this, &defaultParaDlg::selectedChangedSlot);
    // OK has two connections, and Qt runs them in the order they were made: the panels are stored
    // before the dialog closes.
    connect(m_ok, &QPushButton::clicked, this, &defaultParaDlg::OkBtnSlot);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::close);
    connect(m_apply, &QPushButton::clicked, this, &defaultParaDlg::OkBtnSlot);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);
    connect(m_save, &QPushButton::clicked, this, &defaultParaDlg::slot_save);
    connect(m_load, &QPushButton::clicked, this, &defaultParaDlg::slot_load);

    const QModelIndex top = m_model->index(0, 0);
    m_tree->expand(top);
    const QModelIndex first = m_model->index(0, 0, top);
    m_tree->setCurrentIndex(first);
    selectedChangedSlot(first);

    setWindowFlags(Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Default Parameters Setting."));
    resize(800, 480);
    m_ok->setIcon(defaultsDlgIcon("OK_Btn.png"));
    m_cancel->setIcon(defaultsDlgIcon("Cancel_Btn.png"));
    m_save->setIcon(defaultsDlgIcon("save.png"));
    m_load->setIcon(defaultsDlgIcon("loadBatch_Btn.png"));
    m_apply->setIcon(defaultsDlgIcon("apply_Btn.png"));
}

defaultParaDlg::~defaultParaDlg()
{
    // Panels before the nodes they edit.
    qDeleteAll(m_panels);
    m_panels.clear();
    m_copies.clear();
    // The model's indexes point straight at the nodes under m_root, so the view must let go of the
    // model before nodes and model are deleted.
    m_tree->setModel(nullptr);
    delete m_root;
    delete m_model;
}

// Empty while a panel is shown, because selectedChangedSlot clears m_messageText together with the
// box that holds it.
QString defaultParaDlg::messageText() const
{
    return m_messageText ? m_messageText->toPlainText() : QString();
}

// Panels are cached under the registry's defaultsKey, not under the node, so nodes whose methods
// share a key also share one panel. False means that the method has no registry entry or no panel
// factory; the out-parameters are then untouched.
bool defaultParaDlg::buildPanel(NodeBase* node, QString* key, QWidget** panel, QWidget** shown, Entry* entry)
{
    const MethodRegistry::Entry* method = MethodRegistry::instance().find(node->GetNodeType());
    if (!method || !method->defaultsPanel)
        return false;
    *key = method->defaultsKey;
    // A kept panel is returned without filling entry. Nothing is lost, since its callbacks have
    // been in m_entries since the first press.
    if (QWidget* kept = m_panels.value(*key)) {
        *panel = kept;
        *shown = m_shownOf.value(*key);
        return true;
    }
    // The factory is handed m_copies so that node copies made for a panel live as long as the
    // dialog; the destructor clears them only after the panels are gone.
    MethodDefaultsPanel b = method->defaultsPanel(node, m_copies);
    *panel = b.panel;
    *shown = b.shown;
    entry->store = std::move(b.store);
    entry->refresh = std::move(b.refresh);
    m_panels.insert(*key, b.panel);
    m_shownOf.insert(*key, b.shown);
    m_entries.insert(*key, *entry);
    return true;
}

// Makes a fresh box for each message and sets it as m_shown. The box is not cached like a panel:
// the next valid press deletes it.
void defaultParaDlg::showMessage(const QString& text)
{
    m_messageBox = new QGroupBox(tr("Parameters Setting."));
    auto* layout = new QHBoxLayout(m_messageBox);
    m_messageText = new QTextEdit;
    m_messageText->setEnabled(false);
    m_messageText->setTextColor(Qt::red);
    m_messageText->setFontWeight(50);
    m_messageText->setFixedHeight(60);
    m_messageText->setText(text);
    layout->addWidget(m_messageText);
    m_shown = m_messageBox;
}

void defaultParaDlg::selectedChangedSlot(const QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return;
    auto* node = static_cast<NodeBase*>(index.internalPointer());
    if (!node)
        return;
    // Panels are only hidden, which keeps unsaved edits in their widgets for the next visit.
    // m_shown may also be the message box, so it is reset here before that box is deleted below.
    if (m_shown) {
        m_shown->setVisible(false);
        m_areaLayout->removeWidget(m_shown);
        m_shown = nullptr;
    }
    if (m_messageBox) {
        delete m_messageBox;
        m_messageBox = nullptr;
        m_messageText = nullptr;
    }
    QString key;
    QWidget* panel = nullptr;
    QWidget* shown = nullptr;
    Entry entry;
    // A panel without a widget to show also ends in the message branch, so m_shown is set on both
    // paths before it enters the layout.
    if (buildPanel(node, &key, &panel, &shown, &entry) && shown) {
        m_shown = shown;
    } else {
        showMessage(node->GetChildren().isEmpty() ? tr("No Parameters Included in this Method!")
                                                  : tr("This is a File Fold"));
    }
    m_areaLayout->addWidget(m_shown, 0);
    m_shown->setVisible(true);
}

// Stores every panel built since the dialog opened, not just the visible one. With three methods
// visited, all three are stored; methods never pressed have no entry and keep their stored
// defaults.
void defaultParaDlg::OkBtnSlot()
{
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        if (it->store)
            it->store();
}

void defaultParaDlg::slot_save()
{
    // The file is written from the store, so the values in the panels must get there first.
    OkBtnSlot();
    preference_basicSet* prefs = nodePreferenceValue::Instance()->getBasicSet();
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save to File"), prefs->getSavePath() + QStringLiteral("/") + tr("Default Parameters") + QStringLiteral(".ZKD"),
        tr("Default Parameter File (*.ZKD)"));
    if (path.isEmpty())
        return;
    saveTo(path);
}

void defaultParaDlg::saveTo(const QString& path)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(). Any earlier
    // return leaves an existing file at path as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("File Opened in Failure!"));
        return;
    }
    QDomDocument doc(QStringLiteral("DefaultParameterProject"));
    QDomElement root = doc.createElement(QStringLiteral("DefaultParameterProject"));
    doc.appendChild(root);
    store()->Save2XML(doc, root);
    QTextStream out(&file);
    out.setCodec("UTF-8");
    doc.save(out, 2, QDomNode::EncodingFromDocument);
    // The stream buffers its text, so it must be flushed before its status means anything and
    // before commit() closes the file.
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit()) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("File Opened in Failure!"));
        return;
    }
    QMessageBox::information(nullptr, tr("Information"), tr("File Saved Success!"));
}

void defaultParaDlg::slot_load()
{
    preference_basicSet* prefs = nodePreferenceValue::Instance()->getBasicSet();
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Open File"), prefs->getOpenPath(), tr("Default Parameter File (*.ZKD)"));
    if (path.isEmpty())
        return;
    // The folder is remembered as soon as a file is chosen, whether or not loadFrom accepts its
    // content.
    prefs->setOpenPath(QFileInfo(path).absolutePath());
    loadFrom(path);
}

void defaultParaDlg::loadFrom(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("File Opened in Failure!"));
        return;
    }
    // The limit itself is allowed: 33554432 bytes pass, one more is refused before anything is
    // read.
    if (file.size() > MaxDefaultsFileSize) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("Invalid File Format!"));
        return;
    }
    // The read is bounded as well, so memory use does not depend on the size reported above.
    const QByteArray bytes = file.read(MaxDefaultsFileSize + 1);
    file.close();
    QDomDocument doc;
    if (!doc.setContent(bytes)) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("Invalid File Format!"));
        return;
    }
    // The store takes every entry of the file or none. A document without
    // defaults (a preference set file) is no error: it changes nothing.
    const QDomElement root = doc.documentElement();
    // On refusal the function returns before the refresh loop, so the panels keep their values.
    // The warning appears only if the document has a DefaultValues element, meaning that it did
    // try to supply defaults.
    if (!store()->ReadFromXML(root)) {
        if (!root.firstChildElement(QStringLiteral("DefaultValues")).isNull())
            QMessageBox::warning(nullptr, tr("Warning!"), tr("Invalid File Format!"));
        return;
    }
    // Built panels show the loaded defaults, so that a later OK stores them
    // and not what the panels showed before.
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        if (it->refresh)
            it->refresh();
}
