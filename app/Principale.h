#pragma once
// The main window Principale: the board with every control of the design, in
// creation order, owned by the window whatever panel holds them. The game and
// the language choice are bound to these controls by their own handlers.

#include "lang/ComponentOwner.h"

#include <QByteArray>
#include <QWidget>
#include <array>
#include <memory>
#include <string>

class BoardGame;
class Board;
class CaseCheckBox;
class FlagStripe;
class LanguageComboBox;
class MemoBox;
class Panel;
class TJPEGImage;
class TLanguage;
class TileDragController;

class TPrincipale : public QWidget, public ComponentOwner {
    Q_OBJECT
    Q_PROPERTY(QByteArray Caption READ caption WRITE setCaption)

public:
    static constexpr int kPanelCount = 35;
    static constexpr int kRowCount = 10;

    // REQUIRES: folder ends with "/"; it is where the pictures and the
    // language files are looked for.
    explicit TPrincipale(std::string folder, QWidget* parent = nullptr);
    ~TPrincipale() override;

    QByteArray caption() const { return caption_; }
    void setCaption(const QByteArray& caption);

    QList<QObject*> ownedComponents() const override { return components_; }

    const std::string& programFolder() const { return programFolder_; }

    Board* pannelloPrincipale() const { return board_; }
    FlagStripe* richiamaLingua(int stripe) const { return stripes_.at(stripe - 1); }
    // Panel1 ... Panel35.
    Panel* panel(int number) const { return panels_.at(number - 1); }
    Panel* immagineContenitore() const { return frame_; }
    TJPEGImage* immagine() const { return picture_; }
    MemoBox* memo1() const { return memo_; }
    Panel* esci() const { return exit_; }
    LanguageComboBox* sceltaLingua() const { return languages_; }
    CaseCheckBox* maiuscoloMinuscolo() const { return letterCase_; }
    TLanguage* language1() const { return language1_; }

    // The game played on the board, with its Game words and Score.
    BoardGame& game() const { return *game_; }

    // Event handlers of the window.
    void FormCreate();
    void FormResize();
    void Panel36Click();
    // Release of any mouse button over any flag stripe.
    void RichiamaLingua1MouseUp();
    // Every pick from the language list and every edit of its text.
    void SceltaLinguaChange();
    void Panel35Click();
    void MaiuscoloMinuscoloClick();
    // The ten rows share one handler per event, called with their row
    // (1 ... 10): drag over and drop on the slots Panel11 ... Panel20, and
    // mouse moves over a slot or the rest panels Panel21 ... Panel30.
    bool SlotDragOver(QObject* source);
    void SlotDragDrop(int row, QObject* source);
    void RowMouseMove(int row);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createControls();
    Panel* createPanel(const char* name, const QRect& bounds, const QColor& color, int points,
                       const char* caption = "");
    void own(QObject* component);
    void setTabOrderAndFocus();
    void refitBoard();
    void buildCatalogue();
    void takeDesignBounds();
    void focusFirstControl();
    void bindLanguageChoice();
    void bindGame();

    std::string programFolder_;
    QByteArray caption_;
    QList<QObject*> components_;
    bool designBoundsTaken_ = false;

    Board* board_ = nullptr;
    std::array<FlagStripe*, 3> stripes_{};
    std::array<Panel*, kPanelCount> panels_{};
    Panel* frame_ = nullptr;
    TJPEGImage* picture_ = nullptr;
    MemoBox* memo_ = nullptr;
    Panel* exit_ = nullptr;
    LanguageComboBox* languages_ = nullptr;
    CaseCheckBox* letterCase_ = nullptr;
    TLanguage* language1_ = nullptr;

    std::unique_ptr<BoardGame> game_;
    TileDragController* drag_ = nullptr;
};
