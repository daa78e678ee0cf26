#pragma once

#include "controls/Button.h"
#include "controls/Form.h"
#include "controls/Frame.h"
#include "controls/HelpViewer.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/ModalBoxes.h"
#include "controls/StrayInputFilter.h"
#include "game/modTavik.h"
#include "main_window/Form5.h"
#include "main_window/LayoutTable.h"
#include "main_window/frmAbout.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "scores/Form6.h"
#include "settings/Form4.h"
#include "settings/Form7.h"

#include <QMainWindow>
#include <QTimer>

/// The main window: the map, the top bar, the quiz box and the menus. Making one starts the program up.
/// Its source is split by subject; each group of functions below names its file.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    Form1(GameState& gameState, const Clock& gameClock, Random& draws, ModalBoxes& modalBoxes);

    void LoadData();
    void DisplayQuestion();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Form1.cpp: start-up and exit
    void Form_Load();
    void ReadSettingsFile();
    void cmdexit_Click() { ExitProgram(); }
    void mnuExit_Click() { ExitProgram(); }
    void ExitProgram();

    // Form1_design.cpp: the controls
    void BuildMap();
    void BuildTopBar();
    void BuildQuizBox();
    void BuildMenus();
    void ApplyQuizSkin();

    // Form1_layout.cpp: the window's size, and moving the quiz box
    void SetRestoredSize(TwipSize outer);
    void AllowForRealFrame();
    void Form_Resize() { ScaleLayout(); }
    void ScaleLayout();
    void SpanTopBar();
    void CoverMap();
    void UncoverMap();
    void Form_DragDrop(Frame& source, float x, float y);
    void cmdMove_Click(int index);
    void KeepQuizBoxInReach();

    // Form1_game.cpp: the course of a game, and its score
    void btnBegin_Click();
    void mnuBegin_Click() { btnBegin_Click(); }
    void mnuEndGame_Click();
    void BeginNewGame();
    void Timer1_Timer();
    void ShowStatus();
    void EndGame();
    void ShowFinale();
    void HideFinale();
    void OfferScore();
    void LoadHighScores();
    void RecordHighScore();
    void SaveHighScores(const QString& name, std::int16_t score);

    // Form1_turns.cpp: questions and turns
    void NextQuestion();
    void btnAnswer_Click(int Index);
    void Europe_Click(int Index);
    void PickSoldierCountry();
    void BringSoldierHome();

    // Form1_menus.cpp: the commands that open other windows
    void mnuQuiz_Click();
    void mnuSetOptions_Click();
    void mnuSaveOptions_Click();
    void mnuScores_Click();
    void mnuTavikHelp_Click();
    void mnuAbout_Click();
    void ClearMessages();
    void SetOptionButtons();
    Form4& OptionsDialog();
    Form6& ScoresWindow();
    void RefreshScoresWindow();

    GameState& state;
    const Clock& clock;
    Random& random;
    ModalBoxes& boxes;
    StrayInputFilter strayInput;

    QTimer* Timer1;  // ticks once a second, from start-up until the window is closed
    QWidget* client; // all that lies below the menu bar

    // The map
    Image* imgBackGround;
    std::array<Figure*, CountryCount> Europe;   // the soldiers abroad, or their crosses
    std::array<Image*, MostSoldiers> Crest;     // the soldiers brought home
    std::array<Image*, MostSoldiers> imgFinale; // the row of medals and poppies after a game
    Label* Label6;                              // the mission, then messages about the turn's soldier
    Label* Label8;                              // the country to find, or between games the one clicked
    Image *imgSoldier, *imgCross, *imgVCross, *imgPoppy; // never shown: they hold pictures for the others

    Frame* Frame1; // the top bar
    Image* imgStatus;
    Button *btnBegin, *cmdExit;
    Label* lblMessage; // the status line, which btnBegin covers between games
    Label *lblmin, *lblsec, *lblTurnsLeft, *lblScore, *lblBonus;

    DraggableFrame* Frame2; // the quiz box
    Image* imgQuiz;         // its picture, which every other window copies
    Label* lblQuestion;
    std::array<Button*, AnswersPerQuestion + 1> btnAnswer{}; // 1 to 4, like an AnswerList
    std::array<Button*, 4> cmdMove;                          // up, down, left, right

    AnswerList shownAnswers;           // the texts on the answer buttons, as they were read
    TwipSize laidOutFor;               // the outer size that the layout was last made for
    std::optional<QSize> restoredSize; // the outer size wanted, until the real frame has been allowed for
    bool leftRestoredSize = false;     // the window has had another size, so it has really been maximised
    bool nothingToAsk = false;         // the last draw found no question, and Label6 said so
    bool closed = false;

    FormSlot<Form4> optionsDialog;
    FormSlot<Form5> chooser;
    FormSlot<Form6> scoresWindow;
    FormSlot<Form7> defaultsEditor;
    FormSlot<frmAbout> aboutBox;
    FormSlot<HelpViewer> CommonDialog1; // the help viewer
};
