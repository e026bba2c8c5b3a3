#pragma once

#include <QListWidget>

class QAction;
class UniformLineDelegate;

// A list box of result lines. Lines keep the order they were added in; one can be
// selected, and none is ever selected or scrolled to by the program. Its context menu and
// keys copy the current line as it stands (Ctrl+C), only its result (Ctrl+Shift+C), or
// every line.
class ListBox : public QListWidget {
    Q_OBJECT

  public:
    // The result of a line of this list, as "Kopiér resultat" copies it.
    using ResultOf = QString (*)(const QString& line);

    ListBox(QWidget* parent, ResultOf resultOf);

    // Adds a line at the end without measuring the lines already there; its tooltip shows
    // it whole where the box is too narrow. A screen reader is told of the new line.
    void AppendLine(const QString& line);

    void CopyLine() const;
    void CopyResult() const;
    void CopyAll() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QAction* AddAction(const char* text, const QKeySequence& shortcut,
                       void (ListBox::*copy)() const);
    void EnableActions();

    ResultOf resultOf_;
    QAction* copyLine_;
    QAction* copyResult_;
    QAction* copyAll_;
    UniformLineDelegate* lineBoxes_;
};
