// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ExitQuestion.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Translucent black at alpha 140 of 255, so the board stays faintly visible beneath.
const QColor kVeil(0, 0, 0, 140);
const QColor kYesColor(40, 160, 60);
const QColor kNoColor(210, 50, 40);
constexpr int kPictureSide = 96;
constexpr int kAnswerPoints = 36;

// The pictures are drawn, so no file can be missing or broken.
QPixmap answerPicture(bool yes)
{
    QPixmap picture(kPictureSide, kPictureSide);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The stroke is a seventh of the picture's side, with round caps and joins.
    painter.setPen(QPen(yes ? kYesColor : kNoColor, kPictureSide / 7.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double s = kPictureSide;
    QPainterPath mark;
    if (yes) {
        // The tick is one stroke drawn through three points.
        mark.moveTo(0.18 * s, 0.55 * s);
        mark.lineTo(0.42 * s, 0.78 * s);
        mark.lineTo(0.84 * s, 0.24 * s);
    } else {
        // The cross is two separate strokes; the second moveTo starts a new stroke.
        mark.moveTo(0.22 * s, 0.22 * s);
        mark.lineTo(0.78 * s, 0.78 * s);
        mark.moveTo(0.78 * s, 0.22 * s);
        mark.lineTo(0.22 * s, 0.78 * s);
    }
    painter.drawPath(mark);
    return picture;
}

QPushButton* answerButton(bool yes, QWidget* parent)
{
    // The button starts without text; retranslate sets it, and does so again on each language
    // change.
    auto* button = new QPushButton(QIcon(answerPicture(yes)), QString(), parent);
    button->setIconSize(QSize(kPictureSide, kPictureSide));
    QFont font = button->font();
    font.setPointSize(kAnswerPoints);
    font.setBold(true);
    button->setFont(font);
    button->setMinimumSize(2 * kPictureSide + 60, kPictureSide + 40);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

} // namespace

ExitQuestion::ExitQuestion(QWidget& window, QWidget& board, Speak speak)
    : QWidget(&window), window_(window), board_(board), speak_(std::move(speak))
{
    setObjectName(QStringLiteral("DomandaEsci"));
    // Mouse events the overlay does not handle stop here instead of reaching the window below.
    setAttribute(Qt::WA_NoMousePropagation);
    question_ = new QLabel(this);
    QFont font = question_->font();
    font.setPointSize(kAnswerPoints);
    font.setBold(true);
    question_->setFont(font);
    question_->setAlignment(Qt::AlignCenter);
    // Other languages ask at greater length than "Vuoi uscire dal gioco?".
    question_->setWordWrap(true);
    question_->setStyleSheet(QStringLiteral("color: white;"));
    yes_ = answerButton(true, this);
    no_ = answerButton(false, this);
    retranslate();

    auto* answers = new QHBoxLayout;
    answers->addStretch();
    answers->addWidget(yes_);
    answers->addSpacing(kPictureSide);
    answers->addWidget(no_);
    answers->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(question_);
    layout->addSpacing(kPictureSide / 2);
    layout->addLayout(answers);
    layout->addStretch();
    // Tab moves from No to Yes, since No is the button that takes the focus first.
    setTabOrder(no_, yes_);

    connect(yes_, &QPushButton::clicked, this, [this] { answer(true); });
    connect(no_, &QPushButton::clicked, this, [this] { answer(false); });
    // The window's resizes reach eventFilter, which keeps the overlay covering it.
    window_.installEventFilter(this);
    hide();
}

void ExitQuestion::ask()
{
    // The focus is remembered here so that answering No can give it back.
    focusBefore_ = window_.focusWidget();
    fitToWindow();
    // The board under the question takes no input until it is answered.
    board_.setEnabled(false);
    show();
    raise();
    // No holds the focus, so Enter or space answers it, not Yes.
    no_->setFocus(Qt::OtherFocusReason);
    if (speak_)
        speak_(question_->text());
}

void ExitQuestion::retranslate()
{
    question_->setText(tr("Vuoi uscire dal gioco?"));
    yes_->setText(tr("Sì"));
    no_->setText(tr("No"));
    yes_->setAccessibleName(tr("Sì, esci dal gioco"));
    no_->setAccessibleName(tr("No, continua a giocare"));
}

void ExitQuestion::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ExitQuestion::answer(bool leave)
{
    // The overlay is hidden and the board enabled before the signal, so receivers already find the
    // board usable. focusBefore_ is a QPointer and is null if that widget is gone.
    hide();
    board_.setEnabled(true);
    if (!leave && focusBefore_)
        focusBefore_->setFocus(Qt::OtherFocusReason);
    emit answered(leave);
}

void ExitQuestion::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), kVeil);
}

void ExitQuestion::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        answer(false);
    else
        QWidget::keyPressEvent(event);
}

bool ExitQuestion::eventFilter(QObject* watched, QEvent* event)
{
    // The overlay is refitted only while visible, because ask fits it each time it shows.
    if (watched == &window_ && event->type() == QEvent::Resize && isVisible())
        fitToWindow();
    // The filter returns false, so the window still gets every event.
    return false;
}

void ExitQuestion::fitToWindow()
{
    setGeometry(window_.rect());
}
