// A window with a sample ribbon, to look at the ribbon's rendering.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>

#include "ribbon/OfficeStyle.h"
#include "ribbon/RibbonBar.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonMainWindow.h"
#include "ribbon/RibbonPage.h"
#include "ribbon/RibbonQuickAccessBar.h"
#include "ribbon/RibbonRecentFilePage.h"
#include "ribbon/RibbonStyle.h"
#include "ribbon/RibbonSystemButton.h"
#include "ribbon/RibbonSystemPopupBar.h"
#include "ribbon/RibbonSystemPopupPage.h"

using namespace Qtitan;

// Fills a ribbon window with sample content, top to bottom: system button and its popup,
// quick-access bar, tab row buttons, then pages with groups. The command line picks theme, size, a
// minimised ribbon, the quick-access bar's place and an opened system popup. With --grab and a
// file name the program saves a picture of itself and quits; without it the window stays open for
// use by hand. The style is installed before the window is built, and the two timers set at the
// end run only once the event loop has started.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const auto option = [&](const QString& name) { return args.contains(name); };
    // Gives the argument after the name, or an empty string when the name is absent or comes last.
    // With "--size 800x600" the value of --size is "800x600".
    const auto value = [&](const QString& name) {
        const int i = args.indexOf(name);
        return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
    };

    auto* style = new RibbonStyle;
    // Theme 6 is used when no --theme value is given. Text that is not a number becomes 0 through
    // toInt.
    style->setTheme(OfficeStyle::Theme(value(QStringLiteral("--theme")).isEmpty() ? 6 : value(QStringLiteral("--theme")).toInt()));
    // The application takes ownership of the style, so it is not deleted here.
    QApplication::setStyle(style);
    QStyle* s = QApplication::style();

    RibbonMainWindow window;
    window.setWindowTitle(QStringLiteral("Lumetrix"));
    RibbonBar* bar = window.ribbonBar();

    RibbonSystemButton* file = bar->addSystemButton(s->standardIcon(QStyle::SP_DesktopIcon), QStringLiteral("File"));
    file->setToolTip(QStringLiteral("Click for More Information."));
    // From theme 4 upward the button shows its text alone, although it was given an icon above.
    if (style->theme() >= 4)
        file->setToolButtonStyle(Qt::ToolButtonTextOnly);
    RibbonSystemPopupBar* popup = file->systemPopupBar();
    QAction* newProject = popup->addAction(s->standardIcon(QStyle::SP_FileIcon), QStringLiteral("New Project"));
    // Ties a second-level page to the New Project entry; the model kinds added next go to that
    // page and not to the popup's own list.
    RibbonSystemPopupPage* kinds = popup->addPageSystemPopup(newProject);
    kinds->addAction(s->standardIcon(QStyle::SP_FileDialogDetailedView), QStringLiteral("PLS Regression"));
    kinds->addAction(s->standardIcon(QStyle::SP_FileDialogListView), QStringLiteral("SVR Regression"));
    kinds->addAction(s->standardIcon(QStyle::SP_FileDialogInfoView), QStringLiteral("PLS-DA Classification"));
    popup->addSeparator();
    popup->addAction(s->standardIcon(QStyle::SP_DialogOpenButton), QStringLiteral("Open Project"));
    // This and the other disabled entries put the greyed look next to the normal one.
    popup->addAction(s->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Save Project"))->setEnabled(false);
    popup->addAction(s->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Save Project as"))->setEnabled(false);
    popup->addAction(s->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Close Project"))->setEnabled(false);
    popup->addSeparator();
    QAction* exit = popup->addAction(s->standardIcon(QStyle::SP_TitleBarCloseButton), QStringLiteral("Exit"));
    // Closing the only main window also ends the event loop, as Qt quits by default when the last
    // window closes.
    QObject::connect(exit, &QAction::triggered, &window, &QWidget::close);
    RibbonRecentFilePage* recent = popup->addPageRecentFile(QStringLiteral("Recent Documents"));
    // Sample paths for the list only; nothing here opens them.
    recent->updateRecentFileActions({QStringLiteral("/home/user/gasoline.nzk"), QStringLiteral("/home/user/corn moisture.nzk"),
                                     QStringLiteral("/data/tablets/api content.nzk")});

    RibbonQuickAccessBar* qat = bar->quickAccessBar();
    qat->addAction(s->standardIcon(QStyle::SP_DialogOpenButton), QStringLiteral("Open Project"));
    qat->addAction(s->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Save Project"));
    // The quick-access bar stays hidden until it is shown explicitly, even when it has actions.
    qat->show();

    QMenu* options = bar->addMenu(QStringLiteral("Options"));
    options->addAction(QStringLiteral("Animation"))->setCheckable(true);
    bar->addAction(s->standardIcon(QStyle::SP_MessageBoxInformation), QStringLiteral("About"), Qt::ToolButtonIconOnly);
    QAction* minimize = bar->addAction(s->standardIcon(QStyle::SP_TitleBarShadeButton), QStringLiteral("Minimize the Ribbon"), Qt::ToolButtonIconOnly);
    // Flips the present state instead of keeping its own flag, so it stays right when the ribbon
    // was minimised another way, such as by a double click on a tab. Naming bar as the context
    // drops the connection when the bar is destroyed.
    QObject::connect(minimize, &QAction::triggered, bar, [bar] { bar->setRibbonMinimized(!bar->isRibbonMinimized()); });

    RibbonPage* home = bar->addPage(QStringLiteral("Home"));
    RibbonGroup* fileGroup = home->addGroup(QStringLiteral("File"));
    fileGroup->addAction(s->standardIcon(QStyle::SP_DialogOpenButton), QStringLiteral("Open"), Qt::ToolButtonTextUnderIcon);
    fileGroup->addAction(s->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Save"), Qt::ToolButtonTextUnderIcon)->setEnabled(false);
    fileGroup->addAction(s->standardIcon(QStyle::SP_DriveFDIcon), QStringLiteral("Save Project as"), Qt::ToolButtonTextUnderIcon);
    RibbonGroup* report = home->addGroup(QStringLiteral("Report"));
    report->setOptionButtonVisible(false);
    report->addAction(s->standardIcon(QStyle::SP_FileDialogContentsView), QStringLiteral("Create a New Report"), Qt::ToolButtonTextUnderIcon);
    RibbonGroup* view = home->addGroup(QStringLiteral("View"));
    view->addAction(s->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Back"), Qt::ToolButtonTextBesideIcon);
    view->addAction(s->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Forward"), Qt::ToolButtonTextBesideIcon);
    view->addAction(s->standardIcon(QStyle::SP_BrowserReload), QStringLiteral("Refresh"), Qt::ToolButtonTextBesideIcon);
    view->addAction(s->standardIcon(QStyle::SP_FileDialogDetailedView), QStringLiteral("Details"), Qt::ToolButtonTextBesideIcon);
    view->addSeparator();
    auto* combo = new QComboBox;
    combo->addItems({QStringLiteral("Mark Samples"), QStringLiteral("Mark Variables")});
    view->addWidget(combo);
    auto* x = new QComboBox;
    x->addItems({QStringLiteral("R 1"), QStringLiteral("R 2")});
    // Unlike the combo box above, this one is added with a caption, "X", and an empty icon.
    view->addWidget(QIcon(), QStringLiteral("X"), x);
    RibbonGroup* help = home->addGroup(QStringLiteral("Help"));
    help->addAction(s->standardIcon(QStyle::SP_DialogHelpButton), QStringLiteral("Contents"), Qt::ToolButtonTextUnderIcon);
    help->addAction(s->standardIcon(QStyle::SP_MessageBoxInformation), QStringLiteral("About Us"), Qt::ToolButtonTextUnderIcon);

    RibbonPage* plot = bar->addPage(QStringLiteral("Plot"));
    RibbonGroup* zoom = plot->addGroup(QStringLiteral("Zoom"));
    zoom->addAction(s->standardIcon(QStyle::SP_ArrowUp), QStringLiteral("Zoom Range"), Qt::ToolButtonTextUnderIcon)->setCheckable(true);
    // Hiding removes the tab but keeps the page's index, so Plot remains page 1 and the Help page
    // added next becomes page 2.
    plot->hide();
    RibbonPage* helpPage = bar->addPage(QStringLiteral("Help"));
    RibbonGroup* helpGroup = helpPage->addGroup(QStringLiteral("Help"));
    helpGroup->addAction(s->standardIcon(QStyle::SP_DialogHelpButton), QStringLiteral("Contents"), Qt::ToolButtonTextUnderIcon);
    // Adds a caption row, which moves the tabs down from the top edge of the bar.
    bar->setFrameThemeEnabled(true);

    // Without this option the quick-access bar keeps its default place above the tabs.
    if (option(QStringLiteral("--below")))
        bar->setQuickAccessBarPosition(RibbonBar::QuickAccessBarBelow);
    // Leaves only the tab row in view; the page area is hidden until a tab is clicked.
    if (option(QStringLiteral("--minimized")))
        bar->setRibbonMinimized(true);

    auto* centre = new QLabel(QStringLiteral("Start Page"));
    centre->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(centre);
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    // "800x600" splits into two parts and gives 800 by 600. A missing value splits into a single
    // empty part, so the size falls back to 1000 by 480, as does text with no "x" or more than
    // one.
    const QStringList size = value(QStringLiteral("--size")).split(QLatin1Char('x'));
    window.resize(size.size() == 2 ? size.at(0).toInt() : 1000, size.size() == 2 ? size.at(1).toInt() : 480);
    window.show();

    const QString grab = value(QStringLiteral("--grab"));
    // Opens at 300 ms, well ahead of the grab at 900 ms, so the popup has time to be painted
    // before the picture is taken.
    if (option(QStringLiteral("--popup")))
        QTimer::singleShot(300, file, &RibbonSystemButton::showSystemPopupBar);
    if (!grab.isEmpty()) {
        // The lambda captures locals of main by reference, which is sound because main stays
        // inside exec until quit is called.
        QTimer::singleShot(900, &app, [&] {
            // The whole screen, so that open popups are in the picture.
            QScreen* screen = QGuiApplication::primaryScreen();
            // The smallest rectangle around both frames, as the popup may reach past the window.
            // With the popup closed, uniting with an empty QRect leaves the window's frame
            // unchanged.
            const QRect area = window.frameGeometry().united(popup->isVisible() ? popup->frameGeometry() : QRect());
            // Window id 0 stands for the whole screen, cut to the given area. The image format
            // follows from the file name's suffix.
            screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(grab);
            app.quit();
        });
    }
    return app.exec();
}
