/*
 * Builds the simulator's window and routes its input, a click on a listed label or a typed code,
 * into one scan step. That step hands the code to the scanner and writes the outcome into a label
 * at the bottom. The scanner belongs to the caller and is held by reference, so it must outlive
 * the window.
 */
#include "reader-sim/ReaderWindow.h"

#include "reader-sim/ReaderScanner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace readersim {

ReaderWindow::ReaderWindow(ReaderScanner &scanner, const QList<DemoLabel> &labels,
                           const QString &port, QWidget *parent)
    : QWidget(parent), m_scanner(scanner)
{
    setWindowTitle(QStringLiteral("Barcode reader simulator"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Port: %1").arg(port), this));
    layout->addWidget(new QLabel(QStringLiteral("Click a label to scan it:"), this));
    m_labels = new QListWidget(this);
    for (const DemoLabel &l : labels) {
        auto *item = new QListWidgetItem(
            l.descricao.isEmpty() ? l.codigo : QStringLiteral("%1   %2").arg(l.codigo, l.descricao),
            m_labels);
        // The row's text may carry a description after the code, so the bare code is stored apart
        // and the scan reads it from there.
        item->setData(Qt::UserRole, l.codigo);
    }
    layout->addWidget(m_labels, 1);
    auto *linha = new QHBoxLayout;
    m_code = new QLineEdit(this);
    m_code->setPlaceholderText(QStringLiteral("any other code"));
    auto *botao = new QPushButton(QStringLiteral("Scan"), this);
    linha->addWidget(m_code, 1);
    linha->addWidget(botao);
    layout->addLayout(linha);
    m_last = new QLabel(this);
    layout->addWidget(m_last);
    resize(460, 420);

    connect(m_labels, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { scan(item->data(Qt::UserRole).toString()); });
    connect(m_labels, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { scan(item->data(Qt::UserRole).toString()); });
    // Shared by the button and Enter. The field is cleared even when the code was not sent; the
    // code can still be read in the outcome label.
    const auto digitado = [this] {
        scan(m_code->text().trimmed());
        m_code->clear();
    };
    connect(botao, &QPushButton::clicked, this, digitado);
    connect(m_code, &QLineEdit::returnPressed, this, digitado);
}

void ReaderWindow::scan(const QString &codigo)
{
    // Pressing Scan on a blank field keeps the last outcome on show.
    if (codigo.isEmpty())
        return;
    m_last->setText(m_scanner.scan(codigo)
                        ? QStringLiteral("Scanned: %1").arg(codigo)
                        : QStringLiteral("Not sent (nobody on the line?): %1").arg(codigo));
}

} // namespace readersim
