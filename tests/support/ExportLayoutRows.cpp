/*
 * Writes a label layout straight into three kolva_ven tables, one insert per call. The caller
 * chooses the layout's id; registro hands back the key it drew, which campo needs to attach a
 * field, so calls go from layout to record to field. Records and fields draw from one counter,
 * m_chave.
 */
#include "support/ExportLayoutRows.h"

#include "db/Query.h"

namespace erp {

void ExportLayoutRows::layout(qint64 id, const QString &sql, const QString &descricao)
{
    db::Query q(m_db, "INSERT INTO kolva_ven.layout_exp (id_layout_exp, descricao, sql, ativo)"
                      " VALUES (:ID, :DESCRICAO, :SQL, 1)");
    q.setParam("ID", id);
    q.setParam("DESCRICAO", descricao);
    q.setParam("SQL", sql);
    q.execSql();
}

qint64 ExportLayoutRows::registro(qint64 layout, int ordem, bool fixo)
{
    db::Query q(m_db, "INSERT INTO kolva_ven.layout_exp_registro (id_layout_exp_registro,"
                      " id_layout_exp, ordem, fixo) VALUES (:ID, :LAYOUT, :ORDEM, :FIXO)");
    // With firstKey 0, a record gets key 1, its first field 2 and the next record 3.
    q.setParam("ID", ++m_chave);
    q.setParam("LAYOUT", layout);
    q.setParam("ORDEM", ordem);
    q.setParam("FIXO", fixo ? 1 : 0);
    q.execSql();
    return m_chave;
}

void ExportLayoutRows::campo(qint64 registro, int ordem, const QString &tipo,
                             const QString &conteudo, const QString &formato, int tamanho,
                             bool elimina)
{
    db::Query q(m_db, "INSERT INTO kolva_ven.layout_exp_campo (id_layout_exp_campo,"
                      " id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo,"
                      " elimina_espaco_vazio) VALUES (:ID, :REGISTRO, :ORDEM, :TIPO, :FORMATO,"
                      " :TAMANHO, :CONTEUDO, :ELIMINA)");
    q.setParam("ID", ++m_chave);
    q.setParam("REGISTRO", registro);
    q.setParam("ORDEM", ordem);
    q.setParam("TIPO", tipo);
    // A null QString, the default argument, becomes SQL NULL; an empty non-null one is passed as a
    // value.
    q.setParam("FORMATO", formato.isNull() ? db::Value::null() : db::Value(formato));
    q.setParam("TAMANHO", tamanho);
    q.setParam("CONTEUDO", conteudo);
    q.setParam("ELIMINA", elimina ? 1 : 0);
    q.execSql();
}

} // namespace erp
