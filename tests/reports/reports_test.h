// The fixture of the reports' tests: a customer's job, a supplier, and the Reports menu.
#pragma once

#include "reports/reports.h"
#include "support/form_test.h"
#include "support/sheet_reader.h"

namespace qv {

struct ReportsTest : FormTest {
    User& open(const QString& report)
    {
        return user.opens([this] { showReportsMenu(app); }).press(report);
    }

    /// On a receipt note of its own.
    void receiveOn(Date date, QrnOitem& line, const Decimal& qty)
    {
        const DocumentNo receiptNo = nextNumber(store(), &QrnReceipt::receiptNo);
        store().insert(QrnReceipt{.receiptNo = receiptNo, .orderNo = line.orderNo, .dateRaised = date});
        QrnRitem received{.receiptNo = receiptNo, .orderNo = line.orderNo, .orderItem = line.orderItem, .qty = qty};
        received.setItem(line.item());
        store().insert(received);
        change(line, [&](QrnOitem& row) { row.received += qty; });
    }

    void deliverId(const QrnItem& item, const QString& text, const IdType& type = idType::serial)
    {
        QrnDids id{.despNo = addDelivery(job).despNo, .despItem = "001", .idType = type, .idDesc = text};
        id.setItem(item.item());
        store().insert(id);
    }

    /// The rows of the spreadsheet last opened, with "|" between the cells.
    QStringList sheetOpened()
    {
        QStringList rows;
        for (const QStringList& row : readSheet(desktop.opened.last()))
            rows << row.join('|');
        return rows;
    }

    /// For an order line against the job and none of its items.
    static QrnItem itself(const QrnJob& job) { return {.prefix = job.prefix, .jobNo = job.jobNo}; }

    QrnNm acme = addCompany("ACME");
    QrnNm steel = addCompany("STEEL", "S");
    QrnJob job = addJob(acme);
};

} // namespace qv
