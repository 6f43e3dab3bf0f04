#pragma once
// The traceability labels read for one hook (qEtq): one row per accepted label in reading
// order, kept in memory only, never written to the database. The station appends, the label
// dialog shows, the confirmation takes piece i from the row whose ID_ETIQUETA is i.

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace weighing::labelreading {

struct LabelRow
{
    qint64 ID_REGISTRO_ABATE = 0;
    int ID_ETIQUETA = 0; // 1, 2, 3 … in reading order
    qint64 ID_ESPECIE = 0;
    qint64 ID_TIPIFICACAO = 0;
    qint64 ID_QUALIDADE = 0;
    QString CODBAR_ETIQUETA; // up to 40 characters
    int BANDA = 0;
    int TIPO_PECA = 0;
    qint64 ID_CARCACA_PESAGEM = 0;
    qint64 ID_ENDERECO_ALMOXARIFADO = 0;
    qint64 SEQUENCIAL_PRODUTO = 0;
    qint64 ID_ORDEM_PRODUCAO = 0;
    QString codigoProduto; // the product of SEQUENCIAL_PRODUTO, as the recording takes it
};

class LabelList
{
public:
    // qtd_registros: the pieces on the hook, the labels expected.
    int qtd_registros = 0;

    int count() const { return int(m_rows.size()); }
    const QList<LabelRow> &rows() const { return m_rows; }
    // Appends the row as the next in reading order (its ID_ETIQUETA is set here) and tells the
    // listeners (qEtqAfterPost).
    void append(LabelRow row);
    bool contains(const QString &codigo) const;
    // The row whose ID_ETIQUETA is `id`.
    std::optional<LabelRow> etiqueta(int id) const;
    int restantes() const { return qtd_registros - count(); }

    // Runs after every appended row.
    std::function<void()> afterPost;

private:
    QList<LabelRow> m_rows;
};

// The summary as the dialog shows it: "Lidas", "Gancheira", "Restantes", each "000".
QString formato000(int valor);

} // namespace weighing::labelreading
