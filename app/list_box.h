#pragma once

#include <QListWidget>

class QAction;

// A list box of result lines. Lines keep the order they were added in; one can be
// selected, and Ctrl+C or the context menu's "Kopiér" copies it exactly as it stands.
class ListBox : public QListWidget {
    Q_OBJECT

  public:
    explicit ListBox(QWidget* parent);

    // Adds a line at the end; its tooltip shows it whole where the box is too narrow.
    void AppendLine(const QString& line);
    void CopySelectedLine() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QAction* copy_;
};
