// SPDX-License-Identifier: GPL-3.0-or-later
#include "formdialog.h"

#include "link/version.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QMainWindow>
#include <QTimer>
#include <QVBoxLayout>

namespace ambrel::ui {

namespace {
// The two ends of the kind's gradient and the colour of its text.
struct TPresentation {
    QColor From, To, Text;
};
// Information is yellow, Warning is red, and Message and Progress fall through to the green after
// the switch.
TPresentation PresentationOf(TFormDialog::TKind kind) {
    switch (kind) {
    case TFormDialog::TKind::Information:
        return {QColor(255, 255, 0), QColor(128, 128, 0), Qt::black};
    case TFormDialog::TKind::Warning:
        return {QColor(255, 0, 0), QColor(128, 0, 0), Qt::white};
    case TFormDialog::TKind::Message:
    case TFormDialog::TKind::Progress:
        break;
    }
    return {QColor(0, 255, 0), QColor(0, 128, 0), Qt::black};
}
} // namespace

// The version string is taken as Latin-1.
QString VersionNumberText() {
    return QString::fromLatin1(VersionText());
}

QString ApplicationTitle() {
    // Translated in the menu bar's "TFormMain" context, so the title follows the installed
    // language each time it is built.
    return QCoreApplication::translate("TFormMain", "Ambrel Q7 Diagnostic") + QLatin1Char(' ') + VersionNumberText();
}

// ---------------------------------------------------------------- message dialog

TFormDialog::TFormDialog(TSoftTimers& timers, QWidget* mainWindow)
    : QDialog(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool), m_timers(timers),
      m_mainWindow(mainWindow) {
    setObjectName(QStringLiteral("FormDialog"));
    resize(399, 150);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("Etichetta"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(26);
    m_text->setFont(font);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar"));
    // 0 to 100, the same range ShowProgressBar clamps to.
    m_progress->setRange(0, 100);
    m_progress->setFormat(QStringLiteral("%p %"));
    m_progress->setStyleSheet(QStringLiteral(
        "QProgressBar { border: 1px solid #555; background: palette(button); text-align: center; height: 22px; }"
        "QProgressBar::chunk { background-color: #00b000; width: 8px; margin: 1px; }"));
    m_ok = new QPushButton(tr("Ok"), this);
    m_ok->setObjectName(QStringLiteral("ButtonOk"));
    layout->addWidget(m_text, 1);
    layout->addWidget(m_progress);
    layout->addWidget(m_ok, 0, Qt::AlignHCenter);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    // The OK text flashes at 1 Hz so that a waiting warning is not overlooked.
    m_flash = new QTimer(this);
    m_flash->setInterval(500);
    connect(m_flash, &QTimer::timeout, this, [this] {
        m_flashOn = !m_flashOn;
        m_ok->setStyleSheet(m_flashOn ? QStringLiteral("color: red; font-weight: bold;")
                                      : QStringLiteral("color: black; font-weight: bold;"));
    });
    // The fade runs on the soft timer's ticks, not on a QTimer; the timer calls ManageFade each
    // time DialogFade expires.
    m_timers.SetAction(TSoftTimer::DialogFade, [this] { ManageFade(); });
}

QString TFormDialog::Text() const {
    return m_text->text();
}

int TFormDialog::ProgressValue() const {
    return m_progress->value();
}

void TFormDialog::ShowMessage(const QString& text, int milliseconds) {
    // The time is turned into soft-timer ticks; once they run out, ManageFade starts dimming the
    // box.
    Present(TKind::Message, text, TSoftTimers::TicksFor(milliseconds), nullptr);
}

void TFormDialog::ShowInformation(const QString& text, int milliseconds, QWidget* window) {
    Present(TKind::Information, text, TSoftTimers::TicksFor(milliseconds), window);
}

void TFormDialog::ShowWarning(const QString& text, QWidget* window) {
    // -1 turns the fade off, and exec blocks in a modal loop until OK accepts or Escape rejects.
    // The OK text flashes only while that loop runs.
    Present(TKind::Warning, text, -1, window);
    m_flash->start();
    exec();
    m_flash->stop();
}

void TFormDialog::ShowProgressBar(const QString& text, int value) {
    // Out-of-range values are clamped, so 130 shows 100 and -5 shows 0. With -1 the bar never
    // fades and stays until the box is presented again or hidden.
    m_progress->setValue(std::clamp(value, 0, 100));
    Present(TKind::Progress, text, -1, nullptr);
}

void TFormDialog::Present(TKind kind, const QString& text, int fadeTicks, QWidget* centreOn) {
    // Stored so that paintEvent draws the same kind's colours.
    m_kind = kind;
    const TPresentation look = PresentationOf(kind);
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::WindowText, look.Text);
    m_text->setPalette(palette);
    // OK shows only for a warning, and the bar only for progress.
    m_ok->setVisible(kind == TKind::Warning);
    m_progress->setVisible(kind == TKind::Progress);
    m_text->setText(text);
    // A new presentation always restarts or stops the fade schedule.
    m_timers.Set(TSoftTimer::DialogFade, fadeTicks);
    // Full opacity again, so a box presented halfway through a fade shows fully.
    SetOpacity(255);

    // With a window given, the box is centred on it both ways. Otherwise it is centred sideways on
    // the main window and placed at its bottom. For example, a frame top of 100, frame height 600,
    // box height 150 and status bar 20 give top = 100 + 600 - 150 - 20 = 530.
    const QWidget* anchor = centreOn ? centreOn : m_mainWindow;
    if (anchor) {
        const QRect frame = anchor->frameGeometry();
        int top = frame.top() + (frame.height() - height()) / 2;
        if (!centreOn) {
            // Just above the main window's status bar.
            const auto* main = qobject_cast<const QMainWindow*>(anchor);
            // The status bar counts as 0 when the anchor is not a QMainWindow.
            const int statusHeight = main && main->statusBar() ? main->statusBar()->height() : 0;
            top = frame.top() + frame.height() - height() - statusHeight;
        }
        move(frame.left() + (frame.width() - width()) / 2, top);
    }
    update();
    // A warning is shown by exec in ShowWarning, so it is not shown here.
    if (kind != TKind::Warning) {
        show();
        raise();
        // The dialog informs; the keyboard stays with the main window.
        if (m_mainWindow)
            m_mainWindow->activateWindow();
    }
}

// Each tick lowers the opacity by 30 and schedules the next tick. From 255 the box dims eight
// times, down to 15, and the ninth tick stops the timer and hides it.
void TFormDialog::ManageFade() {
    if (m_opacity <= 30) {
        m_timers.Set(TSoftTimer::DialogFade, -1);
        hide();
        return;
    }
    SetOpacity(m_opacity - 30);
    m_timers.Set(TSoftTimer::DialogFade, 1);
}

void TFormDialog::SetOpacity(int opacity) {
    m_opacity = opacity;
    // 0 to 255 maps to Qt's window opacity range of 0.0 to 1.0.
    setWindowOpacity(opacity / 255.0);
}

void TFormDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const TPresentation look = PresentationOf(m_kind);
    // The body carries the kind's colours too, so that the text colour of each kind (white
    // on the red warning, black on the others) always stands on a matching background.
    QLinearGradient body(rect().topLeft(), rect().bottomLeft());
    // lighter(100) keeps the colour unchanged, so only the warning keeps its full red; the other
    // kinds are brightened to 160 %.
    body.setColorAt(0, look.From.lighter(m_kind == TKind::Warning ? 100 : 160));
    body.setColorAt(1, look.To.lighter(m_kind == TKind::Warning ? 100 : 160));
    painter.fillRect(rect(), body);
    // A 3-pixel outer bevel with a horizontal two-way gradient in the colours of the kind.
    QLinearGradient gradient(rect().topLeft(), rect().topRight());
    gradient.setColorAt(0, look.From);
    gradient.setColorAt(0.5, look.To);
    gradient.setColorAt(1, look.From);
    // The 6-pixel pen is centred on the widget's edge, so half of it is clipped and 3 pixels show.
    QPen pen(QBrush(gradient), 6);
    painter.setPen(pen);
    painter.drawRect(rect());
}

// ---------------------------------------------------------------- fuel-change banner

TFormGlowingLabel::TFormGlowingLabel(TSoftTimers& timers, QWidget* mainWindow, const TFormDialog& dialog)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool), m_timers(timers),
      m_mainWindow(mainWindow), m_dialog(dialog) {
    setObjectName(QStringLiteral("FormGlowingLabel"));
    // Only the white text is drawn over whatever the banner covers.
    setAttribute(Qt::WA_TranslucentBackground);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setPixelSize(69);
    m_label->setFont(font);
    m_label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
    m_timers.SetAction(TSoftTimer::BannerFade, [this] { ManageFade(); });
}

void TFormGlowingLabel::ShowText(const QString& text, QWidget* cover) {
    m_label->setText(text);
    m_opacity = 255;
    setWindowOpacity(1.0);
    // Matches the cover's place on screen; without a cover the banner keeps its last geometry.
    if (cover)
        setGeometry(QRect(cover->mapToGlobal(QPoint(0, 0)), cover->size()));
    // The text, opacity and geometry are still updated, but this call does not show the banner.
    if (m_dialog.isVisible())
        return; // the two never overlap
    if (!isVisible()) {
        show();
        // The fade starts when the banner appears; a second text keeps the running schedule.
        m_timers.Set(TSoftTimer::BannerFade, 27);
        if (m_mainWindow)
            m_mainWindow->activateWindow();
    }
}

// Steps of 20 from 255 give twelve dimmings, down to 15; the thirteenth tick clears the text and
// hides the banner.
void TFormGlowingLabel::ManageFade() {
    if (m_opacity <= 20) {
        m_timers.Set(TSoftTimer::BannerFade, -1);
        m_label->clear();
        hide();
        return;
    }
    m_opacity -= 20;
    setWindowOpacity(m_opacity / 255.0);
    m_timers.Set(TSoftTimer::BannerFade, 1);
}

// ---------------------------------------------------------------- splash and about

TFormSplash::TFormSplash(TSoftTimers& timers)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::SplashScreen), m_timers(timers) {
    setObjectName(QStringLiteral("FormSplash"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 30, 40, 30);
    auto* logo = new QLabel(QStringLiteral("Q7"), this);
    logo->setObjectName(QStringLiteral("ImageLogo"));
    logo->setAlignment(Qt::AlignCenter);
    logo->setFixedSize(120, 80);
    logo->setStyleSheet(QStringLiteral("background: white; border: 2px solid white; color: #0a5a8a;"
                                       "font: bold 40px 'Arial';"));
    m_application = new QLabel(this);
    m_application->setObjectName(QStringLiteral("LabelApplication"));
    m_application->setAlignment(Qt::AlignCenter);
    m_application->setStyleSheet(QStringLiteral("font: bold 22px 'Arial';"));
    m_version = new QLabel(this);
    m_version->setObjectName(QStringLiteral("LabelVersion"));
    m_version->setAlignment(Qt::AlignCenter);
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addWidget(m_application);
    layout->addWidget(m_version);
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("ButtonClose"));
    m_close->hide();
    connect(m_close, &QPushButton::clicked, this, &QWidget::hide);
    layout->addWidget(m_close, 0, Qt::AlignHCenter);
    RetranslateUi();
    adjustSize();
    // Centred on the primary screen; with no screen the widget keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    m_timers.SetAction(TSoftTimer::SplashFade, [this] { ManageFade(); });
    // Shown at start, opaque for a second of the main loop, then fading.
    m_timers.Set(TSoftTimer::SplashFade, 25);
}

void TFormSplash::RetranslateUi() {
    m_application->setText(tr("Ambrel Q7 Diagnostic"));
    m_version->setText(tr("Version") + QLatin1Char(' ') + VersionNumberText());
    m_close->setText(tr("Close"));
}

void TFormSplash::keyPressEvent(QKeyEvent* event) {
    // Escape closes only the about window, when the Close button is showing; during the splash the
    // key goes on to QWidget.
    if (event->key() == Qt::Key_Escape && !m_close->isHidden()) {
        hide();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFormSplash::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

void TFormSplash::showEvent(QShowEvent* event) {
    // Refreshes the texts each time the widget is shown, so a reopened about window shows the
    // current language.
    RetranslateUi();
    QWidget::showEvent(event);
}

void TFormSplash::ShowAbout() {
    // Stops any splash fade still running, so the about window stays fully opaque.
    m_timers.Set(TSoftTimer::SplashFade, -1);
    m_opacity = 255;
    setWindowOpacity(1.0);
    // The about window keeps a border and stays until the user closes it.
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("About..."));
    m_close->show();
    // The default button, so Enter closes the about window.
    m_close->setDefault(true);
    adjustSize();
    show();
    raise();
    activateWindow();
    m_close->setFocus();
}

// Below 31 is the same test as the dialog's "30 or less": from 255, eight dimmings, then hidden.
void TFormSplash::ManageFade() {
    if (m_opacity < 31) {
        m_timers.Set(TSoftTimer::SplashFade, -1);
        hide();
        return;
    }
    m_opacity -= 30;
    setWindowOpacity(m_opacity / 255.0);
    m_timers.Set(TSoftTimer::SplashFade, 1);
}

void TFormSplash::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient gradient(rect().topLeft(), rect().bottomLeft());
    gradient.setColorAt(0, palette().button().color());
    gradient.setColorAt(0.5, QColor(194, 191, 180));
    gradient.setColorAt(1, palette().button().color());
    painter.fillRect(rect(), gradient);
    painter.setPen(QPen(Qt::white, 2));
    // The rectangle is pulled in so the 2-pixel white pen lies fully inside the widget and is not
    // clipped at the right and bottom edges.
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

} // namespace ambrel::ui
