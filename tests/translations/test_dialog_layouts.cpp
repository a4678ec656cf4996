// The dialogs as a user opens them, in English and in Chinese: each fits a
// 1366 x 768 screen and shows every label, check box, radio button, group
// title and combo text whole, none drawn over another. With
// LUMETRIX_GRAB_DIR set, each dialog is saved there as a picture.
#include "app/MainWindowNew.h"
#include "app/ProgramRegistries.h"
#include "app/StartUp.h"
#include "app/preferenceSetting.h"
#include "batch/batchDlg.h"
#include "batch/defaultParaDlg.h"
#include "batch/pProcess.h"
#include "import/loadFileFromFoldDlg.h"
#include "modeling/ModelDlg_PLSDA.h"
#include "varsel/VarSelectDialogRegistry.h"
#include "varsel/frame/VarSelectBaseDialog.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "params/MethodActionHost.h"
#include "params/MethodRegistry.h"
#include "projectmodel/ProjectTreeModel.h"
#include "ribbon/RibbonStyle.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QTemporaryDir>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

using namespace KVB::Interfaces;

namespace {

// Compared with a dialog's outer size in check(), so the title bar and borders have to fit as
// well.
const QSize kSmallScreen(1366, 768);

// The widest line of a text.
int textWidth(const QFontMetrics& fm, const QString& text)
{
    // The lines are measured one by one, because the advance of the whole string would add up
    // lines that are drawn below each other.
    int w = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(line.trimmed()));
    return w;
}

QString describe(const QWidget* w, const QString& text)
{
    // The class, the text and the actual size are enough to find the widget from the test log. For
    // an overlapped sibling the text is passed empty.
    return QStringLiteral("%1 \"%2\" (%3 x %4)")
        .arg(QLatin1String(w->metaObject()->className()), text)
        .arg(w->width())
        .arg(w->height());
}

// Whether w is shown on screen: it and all its ancestors up to top visible.
bool shown(const QWidget* w, const QWidget* top)
{
    // Climbs from w to top. If the chain of parents ends before top is met, w does not belong to
    // top and the result is false.
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (!p->isVisible())
            return false;
        if (p == top)
            return true;
    }
    return false;
}

// The texts under top that do not fit the widget that shows them, and the
// labels drawn over a sibling.
QStringList cutTexts(QWidget* top)
{
    // Works on what is laid out and visible at this moment, so the caller has to show each page
    // first. Two labels that overlap are listed twice, once from the side of each.
    QStringList cut;
    for (QLabel* l : top->findChildren<QLabel*>()) {
        // Rich text is passed over because its source contains tags, and measuring these would
        // make the text seem wider than it is drawn.
        if (!shown(l, top) || l->text().isEmpty() || l->textFormat() == Qt::RichText
            || Qt::mightBeRichText(l->text()))
            continue;
        const QRect inside = l->contentsRect();
        // A wrapping label may be narrower than its text. What counts is whether the height it
        // needs at its present width is more than it has.
        if (l->wordWrap()) {
            if (l->heightForWidth(l->width()) > l->height())
                cut << describe(l, l->text());
        } else if (textWidth(l->fontMetrics(), l->text()) > inside.width()) {
            cut << describe(l, l->text());
        }
        // Drawn over another widget of the same parent.
        if (QWidget* parent = l->parentWidget())
            for (QWidget* sibling : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (sibling != l && shown(sibling, top) && !sibling->isWindow()
                    && sibling->geometry().intersects(l->geometry()))
                    cut << describe(l, l->text()) + QStringLiteral(" over ") + describe(sibling, QString());
    }
    for (QAbstractButton* b : top->findChildren<QAbstractButton*>()) {
        if (!shown(b, top) || b->text().isEmpty())
            continue;
        // The size hint of a check box or radio button includes the indicator and its spacing,
        // which a measure of the text alone would miss.
        if ((qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) && b->width() < b->sizeHint().width())
            cut << describe(b, b->text());
        if (qobject_cast<QPushButton*>(b)) {
            // For a push button only the text and the icon count, not the padding of the style, so
            // a tight button passes as long as its text can be drawn whole.
            const int need = textWidth(b->fontMetrics(), b->text()) + (b->icon().isNull() ? 0 : b->iconSize().width());
            if (need > b->width())
                cut << describe(b, b->text());
        }
    }
    // A group whose width is capped may cut its title when its tooltip
    // holds it whole.
    for (QGroupBox* g : top->findChildren<QGroupBox*>())
        if (shown(g, top) && !g->title().isEmpty() && textWidth(g->fontMetrics(), g->title()) > g->width()
            && g->toolTip() != g->title())
            cut << describe(g, g->title());
    // Only the current entry is checked. An editable box is left out, as its text can be scrolled
    // in the line edit.
    for (QComboBox* c : top->findChildren<QComboBox*>()) {
        if (!shown(c, top) || c->isEditable() || c->currentText().isEmpty())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(c);
        option.editable = false;
        // The style is asked for the part of the box that holds the text, without the arrow
        // button; comparing with the full width would miss text that runs under the arrow.
        const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
        if (c->fontMetrics().horizontalAdvance(c->currentText()) > field.width())
            cut << describe(c, c->currentText());
    }
    return cut;
}

// With LUMETRIX_GRAB_DIR set, saves w there as name.png.
void grab(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("LUMETRIX_GRAB_DIR");
    if (dir.isEmpty())
        return;
    // Gives pending paint events time to finish, so the picture shows the final state.
    QTest::qWait(50);
    // The directory has to exist already, since save() does not create it.
    w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// A matrix of 30 samples and 8 variables with an X axis and a y of three
// classes.
NodeMatrix* classData()
{
    // A fixed seed gives the same values in each run, so the dialogs show the same numbers and
    // texts.
    arma::arma_rng::set_seed(3);
    arma::mat X(30, 8, arma::fill::randu);
    arma::mat y(30, 1);
    // The remainder i % 3 cycles through 0, 1, 2, so y reads 1, 2, 3, 1, 2, 3 and each class gets
    // ten of the thirty samples.
    for (arma::uword i = 0; i < y.n_rows; ++i)
        y(i, 0) = double(1 + i % 3);
    arma::mat axis(1, 8);
    for (arma::uword j = 0; j < 8; ++j)
        axis(0, j) = 1100.0 + 2.0 * double(j);
    QStringList names;
    for (int i = 1; i <= 30; ++i)
        names << QStringLiteral("S%1").arg(i);
    // The node is created without a parent; the test hands it to a project with
    // PushBackChildNode().
    auto* m = new NodeMatrix(QStringLiteral("spectra"), nullptr);
    m->resetData(QStringLiteral("spectra"), X, {names}, {}, {QStringLiteral("Sample")}, {}, {}, y,
                 {QStringLiteral("class")}, axis, {QStringLiteral("X")}, nullptr, true);
    return m;
}

} // namespace

// Qt Test runs initTestCase() once, then the test slot once per language, with cleanup() after
// each run. The translators installed for one language are thus gone before the other is loaded.
class TestDialogLayouts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void dialogsShowTheirTextsWhole_data();
    void dialogsShowTheirTextsWhole();

private:
    bool install(int language);
    // Checks a dialog at the size it opens with; name for the picture.
    void check(QWidget* dialog, const QString& name, QStringList& problems);

    // A member, so the directory lives as long as the test object and is removed with it.
    QTemporaryDir m_settings;
    // The application keeps only pointers to installed translators, so they are held here until
    // cleanup() has removed them.
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};

void TestDialogLayouts::initTestCase()
{
    // Where Qt keeps native settings in files, they now go to the temporary directory. The call
    // affects only QSettings objects created later, so it has to come first.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    // Text widths and button sizes depend on the style, so it is set before any dialog exists.
    QApplication::setStyle(new Qtitan::RibbonStyle);
    registerProgramParts();
}

void TestDialogLayouts::cleanup()
{
    // All translators are taken out of the application before the vector destroys them.
    for (auto& t : m_translators)
        QCoreApplication::removeTranslator(t.get());
    m_translators.clear();
}

bool TestDialogLayouts::install(int language)
{
    // The language is stored as a setting and read back through StartUp, so the test picks its
    // translation files the way StartUp does.
    QSettings(QStringLiteral("ZK"), QStringLiteral("Orvane")).setValue(QStringLiteral("language"), language);
    bool ok = true;
    for (const QString& file : StartUp::translationFiles(StartUp::readLanguage())) {
        auto translator = std::make_unique<QTranslator>();
        // The load stands to the left of && so that it still runs after an earlier file has
        // failed; ok stays false once one load fails. The two strings are joined without a
        // separator, so one of them must supply it.
        ok = translator->load(QStringLiteral(LUMETRIX_QM_DIR) + file) && ok;
        QCoreApplication::installTranslator(translator.get());
        // Moving the unique_ptr passes on the ownership only. The translator stays at its address,
        // and the pointer given to the application remains valid.
        m_translators.push_back(std::move(translator));
    }
    return ok;
}

// Gathers findings in problems and does not stop at the first. A QVERIFY that fails in here
// returns from this function alone, and the caller goes on.
void TestDialogLayouts::check(QWidget* dialog, const QString& name, QStringList& problems)
{
    QVERIFY(QTest::qWaitForWindowExposed(dialog, kPatientMs));
    QTest::qWait(20);
    // The frame is known only once the window is on screen, hence the wait for exposure before it.
    const QSize size = dialog->frameGeometry().size();
    if (size.width() > kSmallScreen.width() || size.height() > kSmallScreen.height())
        problems << QStringLiteral("%1: %2 x %3 does not fit %4 x %5")
                        .arg(name)
                        .arg(size.width())
                        .arg(size.height())
                        .arg(kSmallScreen.width())
                        .arg(kSmallScreen.height());
    // Texts outside the tabs are seen again on each page. They are keyed by the dialog's name and
    // not by the page's, so each is reported once.
    const auto look = [&](const QString& shownName) {
        // The layouts settle on posted events.
        QTest::qWait(50);
        for (const QString& text : cutTexts(dialog))
            if (!problems.contains(name + QStringLiteral(": ") + text))
                problems << name + QStringLiteral(": ") + text;
        grab(dialog, shownName);
    };
    look(name);
    // Every page of its tabs.
    for (QTabWidget* tabs : dialog->findChildren<QTabWidget*>()) {
        // A tab widget on a page that is hidden at this point is passed over.
        if (!tabs->isVisible())
            continue;
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            // The current page has been looked at already, and a disabled page cannot be opened by
            // the user.
            if (i == current || !tabs->isTabEnabled(i))
                continue;
            tabs->setCurrentIndex(i);
            QTest::qWait(20);
            look(name + QStringLiteral("-tab%1").arg(i));
        }
        // The first page shown comes back, so that checks of other tab widgets and later calls
        // find the dialog as it was.
        tabs->setCurrentIndex(current);
    }
}

void TestDialogLayouts::dialogsShowTheirTextsWhole_data()
{
    QTest::addColumn<int>("language");
    // The numbers are the values stored under the language setting: 1 for English, 0 for Chinese.
    QTest::newRow("English") << 1;
    QTest::newRow("Chinese") << 0;
}

void TestDialogLayouts::dialogsShowTheirTextsWhole()
{
    QFETCH(int, language);
    QVERIFY(install(language));
    const QString lang = language == 0 ? QStringLiteral("zh") : QStringLiteral("en");
    QStringList problems;

    NodeProject root;
    NodeMatrix* data = classData();
    root.PushBackChildNode(data);
    {
        // Each dialog lives in its own block and is destroyed before the next one opens.
        loadFileFromFoldDlg dlg(data);
        dlg.show();
        check(&dlg, lang + QStringLiteral("-folder-import"), problems);
    }
    {
        preferenceSetting dlg;
        dlg.show();
        check(&dlg, lang + QStringLiteral("-preferences"), problems);
    }

    // Every method dialog of the tree's menus, as its launcher opens it.
    MainWindowNew w;
    // The window's project gets a matrix of its own, because the first one already belongs to
    // root.
    w.project()->PushBackChildNode(classData());
    for (auto family : {MethodRegistry::Partition, MethodRegistry::Pretreat, MethodRegistry::Model,
                        MethodRegistry::VarSel}) {
        for (const MethodRegistry::Entry* e : MethodRegistry::instance().launchers(family)) {
            QString name = lang + QLatin1Char('-') + QString::fromLatin1(e->text);
            // The name becomes a file name, so each run of other characters turns into one
            // underscore: "A (b)" becomes "A_b_".
            name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]+")), QStringLiteral("_"));
            bool seen = false;
            // launch() does not return while its modal dialog is open. The check is therefore
            // queued beforehand and runs inside the dialog's own event loop.
            QTimer::singleShot(0, [&] {
                QTRY_VERIFY(QApplication::activeModalWidget());
                QWidget* dlg = QApplication::activeModalWidget();
                seen = true;
                check(dlg, name, problems);
                // Closing the dialog ends its event loop, and only then does launch() return and
                // the loop go on to the next method.
                dlg->close();
            });
            e->launch(w);
            // If the launcher returned without opening a dialog, the timer had no event loop to
            // fire in and seen is still false.
            QVERIFY2(seen, qPrintable(name));
        }
    }

    // The variable-selection dialogs of the tree's menu, on the data.
    ProjectTreeModel* tree = static_cast<MethodActionHost&>(w).launcherTreeModel();
    for (const VarSelectDialogRegistry::Entry& e : VarSelectDialogRegistry::instance().entries()) {
        std::unique_ptr<VarSelectBaseDialog> dlg(e.create(tree, w.project(), nullptr));
        QVERIFY2(dlg, qPrintable(e.key));
        // The tree item is chosen before the add button is clicked, and both come before show(),
        // so the dialog is measured with the data filled in.
        dlg->setCurrentTreeIndex(tree->index(1, 0, QModelIndex()));
        dlg->clickAddBtn();
        dlg->show();
        check(dlg.get(), lang + QStringLiteral("-varsel-") + e.key, problems);
    }

    // The default-parameter editor with each method's panel shown, and the
    // batch dialogs (Create Batch, Apply Batch with its cross-validation
    // page).
    {
        defaultParaDlg dlg(nullptr);
        dlg.show();
        check(&dlg, lang + QStringLiteral("-defaults"), problems);
        QAbstractItemModel* methods = dlg.methodTree()->model();
        // A std::function is used because the lambda calls itself to go down the tree, which it
        // could not do under an auto name.
        std::function<void(const QModelIndex&)> visit = [&](const QModelIndex& parent) {
            for (int r = 0; r < methods->rowCount(parent); ++r) {
                const QModelIndex i = methods->index(r, 0, parent);
                dlg.methodTree()->setCurrentIndex(i);
                // setCurrentIndex() does not emit pressed, which a mouse click would, so the
                // signal is sent by hand to make the editor react as to a click.
                emit dlg.methodTree()->pressed(i);
                // Only entries without children are checked; a group entry is just opened on the
                // way down.
                if (methods->rowCount(i) == 0) {
                    QString method = methods->data(i).toString();
                    method.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]+")), QStringLiteral("_"));
                    check(&dlg, lang + QStringLiteral("-defaults-") + method, problems);
                }
                visit(i);
            }
        };
        visit(QModelIndex());
    }
    {
        pProcess dlg(w.project(), nullptr);
        dlg.show();
        check(&dlg, lang + QStringLiteral("-create-batch"), problems);
    }
    {
        batchDlg dlg(tree, w.project());
        dlg.show();
        check(&dlg, lang + QStringLiteral("-apply-batch"), problems);
    }

    // PLS-DA on three classes says below the choice of y what it makes of
    // them.
    {
        ModelDlg_PLSDA dlg(tree, w.project());
        dlg.treeView(ModelBaseDialog::TrainingPanel)->setCurrentIndex(tree->index(1, 0, QModelIndex()));
        dlg.addButton(ModelBaseDialog::TrainingPanel)->click();
        dlg.show();
        auto* notice = dlg.findChild<QLabel*>(QStringLiteral("plsdaClassNotice"));
        // findChild() gives null when no label has this object name, so the test stops here before
        // the pointer is used.
        QVERIFY(notice);
        // The notice may appear a little after the dialog, so its visibility is awaited and not
        // tested once.
        QTRY_VERIFY(notice->isVisible());
        check(&dlg, lang + QStringLiteral("-PLS-DA-three-classes"), problems);
    }
    // The findings of all dialogs are printed before the one check that can fail on them, so a
    // single run lists everything for this language.
    for (const QString& problem : problems)
        qWarning("%s", qPrintable(problem));
    QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("%1 texts cut, listed above").arg(problems.size())));
}

QTEST_MAIN(TestDialogLayouts)
#include "test_dialog_layouts.moc"
