/*
 * Builds the ribbon's own controls and keeps their check marks in step with the ribbon bar and the
 * application style. A theme choice travels from the action's object name through the table below
 * to a number, which goes to the style and into the per-user settings. The constructor fetches the
 * style first, because the Options menu marks the current theme from it; when the application
 * style is not a RibbonStyle, m_ribbonStyle stays null and theme changes do nothing. The system
 * button's look is set later, by an event the window posts to itself. Minimising works in a loop:
 * actions ask the bar to change, and the bar's signal updates the actions.
 */
#include "app/RibbonWindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QSettings>

#include "ribbon/AboutDialog.h"
#include "ribbon/RibbonBar.h"
#include "ribbon/RibbonQuickAccessBar.h"
#include "ribbon/RibbonStyle.h"
#include "ribbon/RibbonSystemButton.h"
#include "ribbon/RibbonToolTip.h"
#include "app/SetupStyleEvent.h"

namespace {

// Ties a theme number to the object name of its menu action. The number is cast to the style's
// Theme enum and is also what the settings store, so renumbering would change the meaning of saved
// choices.
struct ThemeEntry
{
    int number;
    const char* objectName;
};

const ThemeEntry kThemes[] = {
    {0, "Office2007Blue"},   {1, "Office2007Black"}, {2, "Office2007Silver"}, {3, "Office2007Aqua"},
    {4, "Windows7Scenic"},   {5, "Office2010Silver"}, {6, "Office2010Blue"},  {7, "Office2010Black"},
    {8, "Office2013White"},  {9, "Office2013Gray"},
};

} // namespace

// An unknown or empty name gives 0, the same theme as Office2007Blue. "Office2010Blue" gives 6.
int RibbonWindow::themeFromObjectName(const QString& name)
{
    for (const ThemeEntry& t : kThemes)
        if (name == QLatin1String(t.objectName))
            return t.number;
    return 0;
}

// A number outside the table falls back to the name of theme 0, so 12 turns into "Office2007Blue"
// and back into 0.
QString RibbonWindow::objectNameOfTheme(int theme)
{
    for (const ThemeEntry& t : kThemes)
        if (t.number == theme)
            return QLatin1String(t.objectName);
    return QStringLiteral("Office2007Blue");
}

RibbonWindow::RibbonWindow(QWidget* parent)
    : Qtitan::RibbonMainWindow(parent)
{
    m_ribbonStyle = qobject_cast<Qtitan::RibbonStyle*>(QApplication::style());
    Qtitan::RibbonToolTip::setWrapMode(Qtitan::RibbonToolTip::WrapMode(0));

    // Must follow the style lookup, whose theme decides which entry starts out checked.
    createOptions();

    QAction* about = ribbonBar()->addAction(QIcon(QStringLiteral(":/res/aboutZK.png")), tr("About"),
                                            Qt::ToolButtonIconOnly);
    about->setToolTip(tr("About Lumetrix\nShows the basic information and the version of the system."));
    connect(about, &QAction::triggered, this, &RibbonWindow::about);

    m_minimizeButton = ribbonBar()->addAction(QIcon(QStringLiteral(":/res/ribbonMinimize.png")),
                                              tr("Minimize the Ribbon"), Qt::ToolButtonIconOnly);
    m_minimizeButton->setStatusTip(tr("Show Tab Names on the Ribbon only"));
    m_minimizeButton->setShortcut(QKeySequence(tr("Ctrl+F1")));
    m_minimizeButton->setCheckable(true);
    connect(m_minimizeButton, &QAction::triggered, this, &RibbonWindow::maximizeToggle);
    connect(ribbonBar(), &Qtitan::RibbonBar::minimizationChanged, this, &RibbonWindow::minimizationChanged);

    m_minimizeToggle = new QAction(tr("Minimize the Ribbon"), this);
    m_minimizeToggle->setCheckable(true);
    connect(m_minimizeToggle, &QAction::triggered, this, &RibbonWindow::maximizeToggle);

    // The quick-access bar may be absent; its customise menu then simply gets no entries from
    // here.
    if (Qtitan::RibbonQuickAccessBar* qab = ribbonBar()->quickAccessBar())
        connect(qab, &Qtitan::RibbonQuickAccessBar::showCustomizeMenu, this,
                &RibbonWindow::showQuickAccessCustomizeMenu);

    // Taken before the user can choose a font size, so that "System Default" can return to it.
    m_defaultFontSize = ribbonBar()->font().pointSize();
    // Posted rather than applied now, so the button style is set once the event loop runs, after
    // construction. Without a ribbon style the number is -1, which updateSystemButtonStyle treats
    // like the 2007 themes.
    QApplication::postEvent(this, new SetupStyleEvent(m_ribbonStyle ? int(m_ribbonStyle->theme()) : -1));
}

RibbonWindow::~RibbonWindow()
{
    // These three menus have no parent, and QMenu::addMenu does not take ownership of a menu
    // passed to it, so they are freed here. Their theme actions go with them.
    delete m_menu2007;
    delete m_menu2010;
    delete m_menu2013;
}

void RibbonWindow::createOptions()
{
    m_optionsMenu = ribbonBar()->addMenu(tr("Options"));
    // With -1 no theme number matches and every theme entry starts unchecked.
    const int current = m_ribbonStyle ? int(m_ribbonStyle->theme()) : -1;

    m_themeGroup = new QActionGroup(this);
    m_themeGroup->setExclusive(true);
    auto themeAction = [&](QMenu* menu, const QString& text, int number) {
        QAction* a = menu->addAction(text);
        a->setCheckable(true);
        // The object name is the key that options and updateThemeActions work with; the visible
        // text is translated and "Blue" occurs twice.
        a->setObjectName(objectNameOfTheme(number));
        a->setChecked(number == current);
        m_themeGroup->addAction(a);
        return a;
    };

    QMenu* style = m_optionsMenu->addMenu(tr("Style"));
    m_menu2007 = new QMenu(tr("Office 2007"));
    themeAction(m_menu2007, tr("Blue"), 0);
    themeAction(m_menu2007, tr("Black"), 1);
    themeAction(m_menu2007, tr("Silver"), 2);
    themeAction(m_menu2007, tr("Aqua"), 3);
    style->addMenu(m_menu2007);
    style->addSeparator();
    themeAction(style, tr("Windows 7 Scenic"), 4);
    style->addSeparator();
    m_menu2010 = new QMenu(tr("Office 2010"));
    // The menu order differs from the numbering: Blue is 6 and Silver 5.
    themeAction(m_menu2010, tr("Blue"), 6);
    themeAction(m_menu2010, tr("Silver"), 5);
    themeAction(m_menu2010, tr("Black"), 7);
    style->addMenu(m_menu2010);
    style->addSeparator();
    m_menu2013 = new QMenu(tr("Office 2013"));
    themeAction(m_menu2013, tr("White"), 8);
    themeAction(m_menu2013, tr("Light Gray"), 9);
    style->addMenu(m_menu2013);
    // One connection serves all theme entries, including those in submenus, because the group
    // reports whichever action was triggered.
    connect(m_themeGroup, &QActionGroup::triggered, this, &RibbonWindow::options);

    m_optionsMenu->addSeparator();
    QAction* animation = m_optionsMenu->addAction(tr("Animation"));
    animation->setCheckable(true);
    animation->setChecked(true);
    connect(animation, &QAction::triggered, this, &RibbonWindow::includingAnimation);

    m_optionsMenu->addSeparator();
    QMenu* font = m_optionsMenu->addMenu(tr("Font"));
    auto* fontGroup = new QActionGroup(this);
    fontGroup->setExclusive(true);
    const QString names[] = {tr("System Default"), tr("Normal"), tr("Large"), tr("Extra Large")};
    for (int i = 0; i < 4; ++i) {
        if (i == 1)
            font->addSeparator();
        QAction* a = font->addAction(names[i]);
        a->setCheckable(true);
        // The translated text doubles as the key that optionsFont compares, so both places must
        // use the same tr strings.
        a->setObjectName(names[i]);
        a->setChecked(i == 0);
        fontGroup->addAction(a);
        m_fontActions << a;
    }
    connect(fontGroup, &QActionGroup::triggered, this, &RibbonWindow::optionsFont);
    font->addSeparator();
    QAction* dpi = font->addAction(tr("DPI Aware (new)"));
    dpi->setObjectName(tr("DPI 100%"));
    dpi->setCheckable(true);
    dpi->setChecked(true);
    // Connected after setChecked, so the initial mark does not call setDPIToggled. As toggled is
    // used, later changes made from code reach the slot as well as clicks.
    connect(dpi, &QAction::toggled, this, &RibbonWindow::setDPIToggled);

    m_optionsMenu->addSeparator();
    QAction* customize = m_optionsMenu->addAction(tr("Customize..."));
    customize->setEnabled(false);

    // These two belong to the window and are not in the Options menu; showQuickAccessCustomizeMenu
    // offers one of them at a time.
    m_showBelow = new QAction(tr("Show below the Ribbon"), this);
    m_showAbove = new QAction(tr("Show above the Ribbon"), this);
    connect(m_showBelow, &QAction::triggered, this, &RibbonWindow::switchQuickAccessBarPosition);
    connect(m_showAbove, &QAction::triggered, this, &RibbonWindow::switchQuickAccessBarPosition);
}

void RibbonWindow::about()
{
    Qtitan::AboutDialog::showAboutBox(this, tr("About Us"), QStringLiteral("1.0.0"));
}

void RibbonWindow::options(QAction* action)
{
    // A null action yields an empty name and therefore theme 0.
    applyTheme(themeFromObjectName(action ? action->objectName() : QString()));
}

void RibbonWindow::optionsDialog()
{
}

// Without a ribbon style nothing is changed or stored. The theme is set before updateThemeActions
// runs, because that method reads it back from the style. The stored number is the one
// StartUp::readTheme returns at the next start.
void RibbonWindow::applyTheme(int theme)
{
    if (!m_ribbonStyle)
        return;
    updateSystemButtonStyle(theme);
    m_ribbonStyle->setTheme(Qtitan::OfficeStyle::Theme(theme));
    if (!m_fontActions.isEmpty())
        m_fontActions.first()->setChecked(true);
    updateThemeActions();
    QSettings(QStringLiteral("ZK"), QStringLiteral("Orvane")).setValue(QStringLiteral("RibbonStyleThemeID"), theme);
}

void RibbonWindow::updateSystemButtonStyle(int theme)
{
    // Themes 4 to 9, the Windows 7, 2010 and 2013 ones, show the system button as text; 0 to 3 and
    // -1 leave it to the style.
    if (Qtitan::RibbonSystemButton* b = ribbonBar()->systemButton())
        b->setToolButtonStyle(theme >= 4 && theme <= 9 ? Qt::ToolButtonTextOnly : Qt::ToolButtonFollowStyle);
}

void RibbonWindow::updateThemeActions()
{
    if (!m_ribbonStyle)
        return;
    const QString name = objectNameOfTheme(int(m_ribbonStyle->theme()));
    // setChecked does not emit triggered, so marking the entries here does not lead back into
    // options.
    for (QAction* a : m_themeGroup->actions())
        a->setChecked(a->objectName() == name);
}

bool RibbonWindow::event(QEvent* event)
{
    if (event->type() == SetupStyleEvent::eventType())
        updateSystemButtonStyle(static_cast<SetupStyleEvent*>(event)->theme());
    return QMainWindow::event(event);
}

void RibbonWindow::includingAnimation(bool on)
{
    // The style is fetched anew and cast to OfficeStyle, so this does not depend on m_ribbonStyle;
    // other styles are left alone.
    if (auto* office = qobject_cast<Qtitan::OfficeStyle*>(QApplication::style()))
        office->setAnimationEnabled(on);
}

// Flips the bar's real state instead of using the action's check mark, so the button and the menu
// entry can share this slot.
void RibbonWindow::maximizeToggle()
{
    ribbonBar()->setRibbonMinimized(!ribbonBar()->isRibbonMinimized());
}

// Brings both actions to the bar's state, whatever caused the change. The setChecked calls do not
// emit triggered, so maximizeToggle is not called again. The icon shows what a click would do
// next: maximise while minimised.
void RibbonWindow::minimizationChanged(bool minimized)
{
    m_minimizeButton->setChecked(minimized);
    m_minimizeToggle->setChecked(minimized);
    m_minimizeButton->setIcon(QIcon(minimized ? QStringLiteral(":/res/ribbonMaximize.png")
                                              : QStringLiteral(":/res/ribbonMinimize.png")));
}

void RibbonWindow::optionsFont(QAction* act)
{
    if (!act)
        return;
    // Starts from the bar's current font, so only the point size changes, and a name that matches
    // nothing leaves even that alone.
    QFont f = ribbonBar()->font();
    const QString name = act->objectName();
    if (name == tr("System Default"))
        f.setPointSize(m_defaultFontSize);
    else if (name == tr("Normal"))
        f.setPointSize(8);
    else if (name == tr("Large"))
        f.setPointSize(11);
    else if (name == tr("Extra Large"))
        f.setPointSize(13);
    ribbonBar()->setFont(f);
}

void RibbonWindow::setDPIToggled(bool on)
{
    // With DPI awareness off the font sizes cannot be chosen; the size in use stays.
    for (QAction* a : m_fontActions)
        a->setEnabled(on);
    if (m_ribbonStyle)
        m_ribbonStyle->setDpiAwareEnabled(on);
}

void RibbonWindow::showQuickAccessCustomizeMenu(QMenu* menu)
{
    if (!menu)
        return;
    menu->addSection(tr("Common Customization"));
    Qtitan::RibbonQuickAccessBar* qab = ribbonBar()->quickAccessBar();
    Q_UNUSED(qab);
    // Only the move to the other position is offered, which is why both actions can share a slot
    // that merely flips it. The actions remain the window's and are reused each time the menu is
    // shown.
    if (ribbonBar()->quickAccessBarPosition() == Qtitan::RibbonBar::QuickAccessBarAbove)
        menu->addAction(m_showBelow);
    else
        menu->addAction(m_showAbove);
    menu->addSeparator();
    menu->addAction(m_minimizeToggle);
}

void RibbonWindow::switchQuickAccessBarPosition()
{
    // Any position other than above the ribbon leads to above.
    ribbonBar()->setQuickAccessBarPosition(ribbonBar()->quickAccessBarPosition() == Qtitan::RibbonBar::QuickAccessBarAbove
                                               ? Qtitan::RibbonBar::QuickAccessBarBelow
                                               : Qtitan::RibbonBar::QuickAccessBarAbove);
}

void RibbonWindow::frameTheme(bool on)
{
    ribbonBar()->setFrameThemeEnabled(on);
}
