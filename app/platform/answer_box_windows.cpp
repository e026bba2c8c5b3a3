// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

#include "answer_box.h"

namespace kalvorin {

namespace {

bool IsRow(const QString& line) { return line.startsWith(QLatin1String("  ")); }

// A table row's two cells: the option, and what it does.
QStringList Cells(const QString& line) {
    static const QRegularExpression gap(QStringLiteral(" {2,}"));
    const QString row = line.trimmed();
    const qsizetype at = row.indexOf(gap);
    if (at < 0) return {row, QString()};
    return {row.left(at), row.mid(at).trimmed()};
}

}  // namespace

bool HasTable(const QString& text) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    return std::any_of(lines.begin(), lines.end(), IsRow);
}

std::unique_ptr<QDialog> MakeAnswerBox(const QString& text) {
    auto box = std::make_unique<QDialog>();
    box->setWindowTitle(QStringLiteral("KALVORIN 2"));
    box->setLayoutDirection(Qt::LeftToRight);
    auto* beside = new QHBoxLayout(box.get());
    // The information icon, as a message box shows it.
    auto* icon = new QLabel;
    const int iconSize =
        box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box.get());
    icon->setPixmap(box->style()
                        ->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, box.get())
                        .pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop);
    beside->addWidget(icon, 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    beside->addLayout(column);

    QList<QLabel*> paragraphs;
    QList<QGridLayout*> tables;
    QString paragraph;
    const auto endParagraph = [&] {
        if (paragraph.isEmpty()) return;
        auto* label = new QLabel(paragraph);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(label);
        paragraphs.append(label);
        paragraph.clear();
    };
    // The rows of the table under way, none while a paragraph is.
    int rows = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!IsRow(line)) {
            rows = 0;
            if (line.isEmpty()) {
                endParagraph();
            } else {
                paragraph += (paragraph.isEmpty() ? QString() : QStringLiteral(" ")) + line;
            }
            continue;
        }
        endParagraph();
        if (rows == 0) {
            tables.append(new QGridLayout);
            tables.last()->setHorizontalSpacing(3 * box->fontMetrics().averageCharWidth());
            column->addLayout(tables.last());
        }
        const QStringList cells = Cells(line);
        for (int cell = 0; cell < 2; ++cell) {
            auto* label = new QLabel(cells[cell]);
            label->setTextFormat(Qt::PlainText);
            label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            tables.last()->addWidget(label, rows, cell, Qt::AlignLeft | Qt::AlignTop);
        }
        ++rows;
    }
    endParagraph();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, box.get(), &QDialog::accept);
    column->addWidget(buttons);

    // The paragraphs wrap at the width of the widest table.
    int width = 0;
    for (const QGridLayout* table : tables) width = std::max(width, table->sizeHint().width());
    if (width > 0) {
        for (QLabel* label : paragraphs) label->setFixedWidth(width);
    }
    beside->setSizeConstraint(QLayout::SetFixedSize);
    return box;
}

}  // namespace kalvorin
