#pragma once

#include "Prelude.h"

/// The mail screen's form for a report to the operators.
class BugReportPage : public Node {
public:
    BugReportPage();

    /// The report is typed in a field of one line, and shown wrapped by a label while it is not being edited.
    void editBoxEditingDidBegin();
    void editBoxEditingDidEnd();
    void sendBugTouched();

private:
    enum Contact { tel, qq, phone, sys, kContactCount };

    void addReportField();
    void addContactFields();
    void sendBugInfo(const char* body);

    std::string m_report;
    Label* m_reportLabel = nullptr;
    TextField* m_reportField = nullptr;
    std::array<TextField*, kContactCount> m_contacts{};
};
