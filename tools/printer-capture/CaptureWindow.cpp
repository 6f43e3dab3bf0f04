/*
 * Shows the ports in use, the label count and the latest label or error. The constructor builds
 * the widgets once, and showLabel() and showError() only replace their texts, so the window keeps
 * no label history and relies on its caller for the count.
 */
#include "printer-capture/CaptureWindow.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace printercapture {

CaptureWindow::CaptureWindow(const QString &ports, const QString &folder, QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(QStringLiteral("Printer capture"));
    // Both values go into one arg() call, so a % in a path is not taken for a placeholder.
    auto *where =
        new QLabel(QStringLiteral("Receiving on %1\nLabels saved in %2").arg(ports, folder), this);
    where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_count = new QLabel(QStringLiteral("Labels captured: 0"), this);
    m_file = new QLabel(this);
    m_label = new QPlainTextEdit(this);
    m_label->setReadOnly(true);
    m_label->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_label->setPlaceholderText(QStringLiteral("No label yet"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(where);
    layout->addWidget(m_count);
    layout->addWidget(m_file);
    layout->addWidget(m_label, 1);
    resize(520, 420);
}

void CaptureWindow::showLabel(const QString &path, const QByteArray &label, int count)
{
    m_count->setText(QStringLiteral("Labels captured: %1").arg(count));
    m_file->setText(
        QStringLiteral("Latest: %1 (%2 bytes)").arg(QFileInfo(path).fileName()).arg(label.size()));
    // Clears the red that showError() leaves on this shared line.
    m_file->setStyleSheet(QString());
    // Bytes that are not valid UTF-8 show as replacement characters, while the size above counts
    // the raw bytes.
    m_label->setPlainText(QString::fromUtf8(label));
}

void CaptureWindow::showError(const QString &message)
{
    m_file->setText(message);
    m_file->setStyleSheet(QStringLiteral("color: #b00020"));
}

} // namespace printercapture
