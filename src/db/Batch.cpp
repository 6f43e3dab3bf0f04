/*
 * Pairs each queued query with its bound statement at the same index in two vectors, sends all
 * statements in one executeBatch() call and moves finished results back into their queries, also
 * when that call throws.
 */
#include "db/Batch.h"

#include "db/Query.h"

namespace db {

int Batch::add(Query &query)
{
    query.close();
    m_statements.push_back(query.bound());
    m_queries.push_back(&query);
    return size() - 1;
}

void Batch::run(const BatchFrame &frame)
{
    for (BatchStatement &s : m_statements) {
        s.result = Result();
        s.outcome = BatchOutcome::NotRun;
    }
    const auto deliver = [this] {
        for (size_t i = 0; i < m_statements.size(); ++i)
            if (m_statements[i].outcome == BatchOutcome::Done)
                m_queries[i]->take(std::move(m_statements[i].result));
    };
    try {
        m_db.executeBatch(m_statements, frame);
    } catch (...) {
        deliver();
        throw;
    }
    deliver();
}

} // namespace db
