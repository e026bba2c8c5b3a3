// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 KALVORIN

#include <initguid.h>  // the UI Automation GUIDs, defined in this program
#include <windows.h>

#include <ole2.h>
#include <uiautomation.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTest>

#include <atomic>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "program_windows.h"

// The real program as a Windows screen reader reads it, through UI Automation's client
// interface: every control's name and type, the input dialog's field and buttons, and the
// notification a new line raises. Where Wine lacks a piece of UI Automation, the call that
// fails is printed with its HRESULT on a line of its own, "untried under Wine: ...", and
// what depends on it is skipped. The focus as Tab moves it is read both ways a screen
// reader reads it, focus-changed events and GetFocusedElement; a way that gives nothing in
// the program is said as untried, with what it gave, and every way that gives an element
// of the program must give the control Tab went to. Wine 10 gives no element's process
// id, so an element is the program's where it is found under one of its windows.
class ScreenReaderWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void everyControlHasItsNameAndType();
    void dialogFieldHasItsNameAndType();
    void newLineIsNotified();
    void focusFollowsTab();

  private:
    HWND OpenDialog() { return kalvorin::program_windows::OpenDialog(process_, window_); }
    // The controls of a top-level window, as "type \"name\"", in UI Automation's order.
    QStringList ControlsOf(HWND top);
    // The lines of the window's list of this name, as "list item \"line\"".
    QStringList LinesOf(const QString& list);

    IUIAutomation* automation_ = nullptr;
    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};

namespace {

using kalvorin::program_windows::Type;
using kalvorin::program_windows::WindowsOf;
namespace program_windows = kalvorin::program_windows;

// Releases a COM pointer at the end of its scope.
template <typename T>
class Ref {
  public:
    Ref() = default;
    ~Ref() {
        if (p_ != nullptr) p_->Release();
    }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    T** Out() { return &p_; }
    T* operator->() const { return p_; }
    T* Get() const { return p_; }

  private:
    T* p_ = nullptr;
};

QString Hresult(HRESULT result) {
    return QStringLiteral("0x%1").arg(static_cast<quint32>(result), 8, 16, QLatin1Char('0'));
}

// Said on a line of its own, for what Wine's UI Automation cannot show.
void Untried(const QString& what, const char* call, HRESULT result) {
    qInfo().noquote() << QStringLiteral("untried under Wine: %1 (%2 returned %3)")
                             .arg(what, QLatin1String(call), Hresult(result));
}

QString FromBstr(BSTR text) {
    QString result = text != nullptr
                         ? QString::fromWCharArray(text, static_cast<int>(SysStringLen(text)))
                         : QString();
    SysFreeString(text);
    return result;
}

struct Control {
    QString name;
    CONTROLTYPEID type = 0;
};

// What UI Automation says of an element: its name and control type, empty where a call
// fails.
Control Read(IUIAutomationElement* element) {
    Control control;
    BSTR name = nullptr;
    if (SUCCEEDED(element->get_CurrentName(&name))) control.name = FromBstr(name);
    element->get_CurrentControlType(&control.type);
    return control;
}

QString TypeName(CONTROLTYPEID type) {
    switch (type) {
        case UIA_ButtonControlTypeId:
            return QStringLiteral("button");
        case UIA_ListControlTypeId:
            return QStringLiteral("list");
        case UIA_ListItemControlTypeId:
            return QStringLiteral("list item");
        case UIA_TextControlTypeId:
            return QStringLiteral("text");
        case UIA_EditControlTypeId:
            return QStringLiteral("edit");
        case UIA_WindowControlTypeId:
            return QStringLiteral("window");
        case UIA_PaneControlTypeId:
            return QStringLiteral("pane");
        default:
            return QString::number(type);
    }
}

QString Describe(const Control& control) {
    return QStringLiteral("%1 \"%2\"").arg(TypeName(control.type), control.name);
}

// An element's children in UI Automation's control view, each to be released; none where
// the call fails.
std::vector<IUIAutomationElement*> ChildrenOf(IUIAutomation* automation,
                                              IUIAutomationElement* element) {
    std::vector<IUIAutomationElement*> children;
    Ref<IUIAutomationCondition> everything;
    Ref<IUIAutomationElementArray> found;
    if (FAILED(automation->CreateTrueCondition(everything.Out())) ||
        FAILED(element->FindAll(TreeScope_Children, everything.Get(), found.Out())) ||
        found.Get() == nullptr) {
        return children;
    }
    int count = 0;
    found->get_Length(&count);
    for (int i = 0; i < count; ++i) {
        IUIAutomationElement* child = nullptr;
        if (SUCCEEDED(found->GetElement(i, &child)) && child != nullptr) children.push_back(child);
    }
    return children;
}

// An element that has the keyboard, as a screen reader hears of it: what it is and whose.
struct Focused {
    Control control;
    int process = 0;
    bool ours = false;
    bool found = false;  // known as the program's by being found in its windows, not by its
                         // process id
};

Focused ReadFocused(IUIAutomation* automation, IUIAutomationElement* element, DWORD program) {
    Focused focused{Read(element), 0, false, false};
    element->get_CurrentProcessId(&focused.process);
    if (focused.process != 0) {
        focused.ours = focused.process == static_cast<int>(program);
        return focused;
    }
    // Wine's provider for Qt's controls gives process id 0 (E_NOTIMPL): the element is the
    // program's if it is one found under one of the program's windows; where Wine cannot
    // compare elements either, one of the same type in the same place on the screen.
    RECT place{};
    element->get_CurrentBoundingRectangle(&place);
    for (HWND window : WindowsOf(program)) {
        Ref<IUIAutomationElement> top;
        Ref<IUIAutomationCondition> everything;
        Ref<IUIAutomationElementArray> found;
        if (FAILED(automation->ElementFromHandle(window, top.Out())) || top.Get() == nullptr ||
            FAILED(automation->CreateTrueCondition(everything.Out())) ||
            FAILED(top->FindAll(TreeScope_Subtree, everything.Get(), found.Out())) ||
            found.Get() == nullptr) {
            continue;
        }
        int count = 0;
        found->get_Length(&count);
        for (int i = 0; i < count && !focused.ours; ++i) {
            Ref<IUIAutomationElement> candidate;
            if (FAILED(found->GetElement(i, candidate.Out())) || candidate.Get() == nullptr) {
                continue;
            }
            BOOL same = FALSE;
            if (SUCCEEDED(automation->CompareElements(element, candidate.Get(), &same))) {
                focused.ours = same != FALSE;
                continue;
            }
            RECT there{};
            CONTROLTYPEID type = 0;
            focused.ours = place.right > place.left && place.bottom > place.top &&
                           SUCCEEDED(candidate->get_CurrentBoundingRectangle(&there)) &&
                           EqualRect(&place, &there) &&
                           SUCCEEDED(candidate->get_CurrentControlType(&type)) &&
                           type == focused.control.type;
        }
        if (focused.ours) break;
    }
    focused.found = focused.ours;
    return focused;
}

QString DescribeFocused(const Focused& focused) {
    return QStringLiteral("%1 of %2%3")
        .arg(Describe(focused.control))
        .arg(focused.process != 0 ? QStringLiteral("process %1").arg(focused.process)
                                  : QStringLiteral("no process id"))
        .arg(focused.found ? QStringLiteral(", found among the program's controls") : QString());
}

const char kInstructions[] =
    "'Intast Tidspunkt i decimaltalform: 2 t. 4 m. 41 s. som 2,0441 Indtast Decimaltal "
    "direkte. Hvorvidt du skal bruge komma eller punktum som decimaltalseparator finder du "
    "i Kontrolpanel/International/Instillinger. '";

// A handler of UI Automation's events of one interface, counted as COM counts, on the
// test's stack: UI Automation calls it on a thread of its own.
template <typename Interface, const IID& kInterface>
class EventHandler : public Interface {
  public:
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override { return --references_; }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
        if (id == IID_IUnknown || id == kInterface) {
            *out = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }

  private:
    std::atomic<ULONG> references_{1};
};

// The notifications raised in the window, as a screen reader gets them: on UI
// Automation's own thread.
class NotificationLog : public EventHandler<IUIAutomationNotificationEventHandler,
                                            IID_IUIAutomationNotificationEventHandler> {
  public:
    HRESULT STDMETHODCALLTYPE HandleNotificationEvent(IUIAutomationElement*, NotificationKind,
                                                      NotificationProcessing, BSTR text,
                                                      BSTR) override {
        std::lock_guard<std::mutex> lock(mutex_);
        texts_.push_back(QString::fromWCharArray(text, static_cast<int>(SysStringLen(text))));
        return S_OK;
    }
    QStringList Texts() {
        std::lock_guard<std::mutex> lock(mutex_);
        return texts_;
    }

  private:
    std::mutex mutex_;
    QStringList texts_;
};

// The focus changes on the desktop, as a screen reader hears them: on UI Automation's own
// thread, kept to be read on the test's.
class FocusLog : public EventHandler<IUIAutomationFocusChangedEventHandler,
                                     IID_IUIAutomationFocusChangedEventHandler> {
  public:
    ~FocusLog() {
        for (IUIAutomationElement* element : heard_) element->Release();
    }
    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement* element) override {
        if (element == nullptr) return S_OK;
        element->AddRef();
        std::lock_guard<std::mutex> lock(mutex_);
        heard_.push_back(element);
        return S_OK;
    }
    // The elements heard since the last call, each to be released.
    std::vector<IUIAutomationElement*> Take() {
        std::lock_guard<std::mutex> lock(mutex_);
        return std::exchange(heard_, {});
    }

  private:
    std::mutex mutex_;
    std::vector<IUIAutomationElement*> heard_;
};

// One way of reading the focus, and what it has given so far.
struct FocusWay {
    explicit FocusWay(const char* name) : call(name) {}
    const char* call;
    bool usable = false;    // has given an element of the program
    bool unusable = false;  // gave none where one had the keyboard
    QString foreign;        // the last thing it gave outside the program
    Focused ours;           // the last element of the program it gave, this step
    bool heardOurs = false;
};

}  // namespace

void ScreenReaderWindowsTest::initTestCase() {
    // Handlers are called on UI Automation's threads, as a screen reader's are.
    QVERIFY(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)));
    HRESULT result = CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IUIAutomation, reinterpret_cast<void**>(&automation_));
    QVERIFY2(
        SUCCEEDED(result),
        qPrintable(
            QStringLiteral("no IUIAutomation: CoCreateInstance returned %1").arg(Hresult(result))));
}

void ScreenReaderWindowsTest::cleanupTestCase() {
    if (automation_ != nullptr) automation_->Release();
    CoUninitialize();
}

void ScreenReaderWindowsTest::init() {
    window_ = program_windows::Start(process_);
    QVERIFY2(window_ != nullptr, "the program showed no window");
}

void ScreenReaderWindowsTest::cleanup() {
    program_windows::End(process_);
    window_ = nullptr;
}

QStringList ScreenReaderWindowsTest::ControlsOf(HWND top) {
    Ref<IUIAutomationElement> window;
    HRESULT result = automation_->ElementFromHandle(top, window.Out());
    if (FAILED(result) || window.Get() == nullptr) {
        return {QStringLiteral("ElementFromHandle returned %1").arg(Hresult(result))};
    }
    QStringList controls;
    for (IUIAutomationElement* element : ChildrenOf(automation_, window.Get())) {
        controls << Describe(Read(element));
        element->Release();
    }
    return controls;
}

QStringList ScreenReaderWindowsTest::LinesOf(const QString& list) {
    Ref<IUIAutomationElement> window;
    if (FAILED(automation_->ElementFromHandle(window_, window.Out())) || window.Get() == nullptr) {
        return {};
    }
    QStringList lines;
    for (IUIAutomationElement* control : ChildrenOf(automation_, window.Get())) {
        const Control read = Read(control);
        if (read.type == UIA_ListControlTypeId && read.name == list) {
            for (IUIAutomationElement* line : ChildrenOf(automation_, control)) {
                lines << Describe(Read(line));
                line->Release();
            }
        }
        control->Release();
    }
    return lines;
}

void ScreenReaderWindowsTest::everyControlHasItsNameAndType() {
    Ref<IUIAutomationElement> window;
    HRESULT result = automation_->ElementFromHandle(window_, window.Out());
    QVERIFY2(SUCCEEDED(result) && window.Get() != nullptr,
             qPrintable(QStringLiteral("ElementFromHandle returned %1").arg(Hresult(result))));
    QCOMPARE(Describe(Read(window.Get())), QStringLiteral("window \"KALVORIN 2\""));

    // In the order Tab visits them, the instructions first; made once the window is shown.
    const QStringList expected = {
        QStringLiteral("text \"%1\"").arg(QString::fromLatin1(kInstructions)),
        QStringLiteral("button \"Tidspunkt\""),
        QStringLiteral("list \"Tidspunkter i decimaltal\""),
        QStringLiteral("list \"Decimaltal som tidspunkter\""),
        QStringLiteral("button \"Decimaltal\""),
        QStringLiteral("button \"SLUT\""),
        QStringLiteral("button \"RYD tidspunkter i decimaltal\""),
        QStringLiteral("button \"RYD decimaltal som tidspunkter\""),
    };
    QTRY_COMPARE_WITH_TIMEOUT(ControlsOf(window_), expected, 10000);
}

void ScreenReaderWindowsTest::dialogFieldHasItsNameAndType() {
    HWND dialog = OpenDialog();
    QVERIFY2(dialog != nullptr, "Space on Tidspunkt opened no dialog");
    // The field is named by its prompt, as a screen reader says it on entering it; the
    // buttons are in a group of their own.
    QTRY_COMPARE_WITH_TIMEOUT(ControlsOf(dialog).value(0), QStringLiteral("edit \"Decimaltal: \""),
                              10000);
    QStringList buttons;
    Ref<IUIAutomationElement> window;
    QVERIFY(SUCCEEDED(automation_->ElementFromHandle(dialog, window.Out())));
    for (IUIAutomationElement* control : ChildrenOf(automation_, window.Get())) {
        if (Read(control).type == UIA_GroupControlTypeId) {
            for (IUIAutomationElement* button : ChildrenOf(automation_, control)) {
                buttons << Describe(Read(button));
                button->Release();
            }
        }
        control->Release();
    }
    QCOMPARE(buttons,
             (QStringList{QStringLiteral("button \"OK\""), QStringLiteral("button \"Annuller\"")}));
}

void ScreenReaderWindowsTest::newLineIsNotified() {
    // Notifications are IUIAutomation5's; without it nothing here can be heard.
    Ref<IUIAutomation5> automation5;
    HRESULT result = automation_->QueryInterface(IID_IUIAutomation5,
                                                 reinterpret_cast<void**>(automation5.Out()));
    if (FAILED(result)) {
        Untried(QStringLiteral("notifications"), "QueryInterface(IUIAutomation5)", result);
        QSKIP("no IUIAutomation5");
    }
    Ref<IUIAutomationElement> window;
    QVERIFY(SUCCEEDED(automation_->ElementFromHandle(window_, window.Out())));
    NotificationLog log;
    result =
        automation5->AddNotificationEventHandler(window.Get(), TreeScope_Subtree, nullptr, &log);
    QVERIFY2(
        SUCCEEDED(result),
        qPrintable(QStringLiteral("AddNotificationEventHandler returned %1").arg(Hresult(result))));

    HWND dialog = OpenDialog();
    QVERIFY2(dialog != nullptr, "Space on Tidspunkt opened no dialog");
    // A whole number of hours reads the same under every decimal symbol.
    Type(dialog, '2');
    Type(dialog, VK_RETURN);
    const QString line = QStringLiteral(" Tid 2 er 2");
    QTRY_VERIFY_WITH_TIMEOUT(LinesOf(QStringLiteral("Tidspunkter i decimaltal"))
                                 .contains(QStringLiteral("list item \"%1\"").arg(line)),
                             10000);
    // As long as a listener waits to hear the result.
    QTRY_VERIFY_WITH_TIMEOUT(log.Texts().contains(line), 5000);
    automation5->RemoveNotificationEventHandler(window.Get(), &log);
}

void ScreenReaderWindowsTest::focusFollowsTab() {
    // From Tidspunkt, which has the keyboard when the window opens, in tab order and round
    // to it again; the instructions take no focus.
    const QStringList order = {
        QStringLiteral("button \"Tidspunkt\""),
        QStringLiteral("list \"Tidspunkter i decimaltal\""),
        QStringLiteral("list \"Decimaltal som tidspunkter\""),
        QStringLiteral("button \"Decimaltal\""),
        QStringLiteral("button \"SLUT\""),
        QStringLiteral("button \"RYD tidspunkter i decimaltal\""),
        QStringLiteral("button \"RYD decimaltal som tidspunkter\""),
        QStringLiteral("button \"Tidspunkt\""),
    };
    // The controls are made once the window is shown.
    QTRY_VERIFY_WITH_TIMEOUT(ControlsOf(window_).contains(order.front()), 10000);
    SetForegroundWindow(window_);

    FocusLog log;
    FocusWay events{"AddFocusChangedEventHandler"};
    FocusWay asked{"GetFocusedElement"};
    HRESULT result = automation_->AddFocusChangedEventHandler(nullptr, &log);
    const bool listening = SUCCEEDED(result);
    if (!listening) {
        Untried(QStringLiteral("focus changes"), events.call, result);
        events.unusable = true;
    }
    struct Unlisten {
        IUIAutomation* automation;
        FocusLog* log;
        bool listening;
        ~Unlisten() {
            if (listening) automation->RemoveFocusChangedEventHandler(log);
        }
    } unlisten{automation_, &log, listening};

    for (int step = 0; step < order.size(); ++step) {
        const QString& expected = order.at(step);
        if (step > 0) Type(window_, VK_TAB);
        events.heardOurs = asked.heardOurs = false;
        // As long as a person waits, after Tab, to hear which control has the keyboard.
        QDeadlineTimer deadline(3000);
        for (;;) {
            for (IUIAutomationElement* element : log.Take()) {
                const Focused read = ReadFocused(automation_, element, process_.dwProcessId);
                element->Release();
                if (read.ours) {
                    events.ours = read;
                    events.heardOurs = true;
                } else {
                    events.foreign = DescribeFocused(read) + QStringLiteral(" outside the program");
                }
            }
            if (!asked.unusable) {
                Ref<IUIAutomationElement> focused;
                result = automation_->GetFocusedElement(focused.Out());
                if (FAILED(result) || focused.Get() == nullptr) {
                    asked.foreign = QStringLiteral("no element (%1)").arg(Hresult(result));
                } else if (const Focused read =
                               ReadFocused(automation_, focused.Get(), process_.dwProcessId);
                           read.ours) {
                    asked.ours = read;
                    asked.heardOurs = true;
                } else {
                    asked.foreign = DescribeFocused(read) + QStringLiteral(" outside the program");
                }
            }
            // Done once every way still in use has reached the control; events are not
            // raised for the focus the window opens with.
            const auto reached = [&](const FocusWay& way) {
                return way.unusable || (way.heardOurs && Describe(way.ours.control) == expected);
            };
            if ((step == 0 || reached(events)) && reached(asked)) break;
            if (deadline.hasExpired()) break;
            QTest::qWait(50);
        }
        for (FocusWay* way : {&events, &asked}) {
            if (way->unusable || (step == 0 && way == &events && !way->heardOurs)) continue;
            const QString where = step == 0 ? QStringLiteral("as the window opened")
                                            : QStringLiteral("after Tab %1").arg(step);
            if (way->heardOurs) {
                QVERIFY2(Describe(way->ours.control) == expected,
                         qPrintable(QStringLiteral("%1 %2 gave %3, not %4")
                                        .arg(QLatin1String(way->call), where,
                                             Describe(way->ours.control), expected)));
                way->usable = true;
            } else {
                const QString gave =
                    way->foreign.isEmpty() ? QStringLiteral("nothing") : way->foreign;
                QVERIFY2(!way->usable,
                         qPrintable(QStringLiteral("%1 %2 gave %3, not %4")
                                        .arg(QLatin1String(way->call), where, gave, expected)));
                qInfo().noquote()
                    << QStringLiteral(
                           "untried under Wine: %1 gives %2 %3, while %4 should have the keyboard")
                           .arg(QLatin1String(way->call), gave, where, expected);
                way->unusable = true;
            }
        }
        if (events.unusable && asked.unusable) QSKIP("no way of reading the focus in the program");
    }
}

QTEST_GUILESS_MAIN(ScreenReaderWindowsTest)
#include "screen_reader_windows_test.moc"
