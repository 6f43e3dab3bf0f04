#pragma once
// An export label layout written as the layout register stores it: the layout with its statement,
// its records (fixed width or free) and their fields, each row with a key of its own.

#include <QString>

namespace db {
class Database;
}

namespace erp {

class ExportLayoutRows
{
public:
    // Record and field keys are drawn from firstKey + 1 on.
    explicit ExportLayoutRows(db::Database &db, qint64 firstKey = 0) : m_db(db), m_chave(firstKey)
    {
    }

    void layout(qint64 id, const QString &sql,
                const QString &descricao = QStringLiteral("Etiqueta"));
    qint64 registro(qint64 layout, int ordem, bool fixo);
    void campo(qint64 registro, int ordem, const QString &tipo, const QString &conteudo,
               const QString &formato = {}, int tamanho = 0, bool elimina = false);

private:
    db::Database &m_db;
    qint64 m_chave;
};

} // namespace erp
