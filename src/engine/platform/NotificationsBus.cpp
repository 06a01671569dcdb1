/*
 * Shows and closes desktop notifications by calling the session bus through a library opened at
 * run time. The first Show() triggers Connect(), which loads the library, binds its functions and
 * opens a private connection; the outcome is kept for the life of the object. Show() waits for the
 * service's reply because it carries the id that Close() needs later, while Close() sends its
 * message without waiting.
 */
#include "engine/platform/NotificationsBus.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <dlfcn.h>

namespace engine {
namespace {

// Serves as both the bus name and the interface name in the calls below.
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kObject = "/org/freedesktop/Notifications";
// Ends the variable argument list of getArgs; the other type codes are the letters used in bus
// signatures.
constexpr int kTypeInvalid = 0;
constexpr int kTypeArray = 'a';
constexpr int kTypeString = 's';
constexpr int kTypeUint32 = 'u';
constexpr int kTypeInt32 = 'i';
constexpr int kSessionBus = 0;
// Show() blocks its caller while it waits, so this also bounds how long a frame can be held up by
// a silent service.
constexpr int kReplyTimeoutMs = 500;

// The bus library's error record: its two leading fields, then room for the rest.
struct BusError
{
    const char* name;
    const char* message;
    void* rest[4];
};
// The library's argument iterator is a plain record of fixed size; this is larger.
struct BusIterator
{
    // The library writes its iterator into this space, so it must be large enough and aligned for
    // pointers.
    alignas(void*) unsigned char storage[128];
};

} // namespace

// Holds the library handle and the functions found in it. The signatures are written by hand and
// dlsym cannot check them, so each must match the C library's own.
struct NotificationsBus::Library
{
    void* handle = nullptr;
    void (*errorInit)(BusError*) = nullptr;
    void (*errorFree)(BusError*) = nullptr;
    void* (*busGetPrivate)(int, BusError*) = nullptr;
    void (*setExitOnDisconnect)(void*, std::uint32_t) = nullptr;
    void (*connectionClose)(void*) = nullptr;
    void (*connectionUnref)(void*) = nullptr;
    std::uint32_t (*send)(void*, void*, std::uint32_t*) = nullptr;
    void (*flush)(void*) = nullptr;
    void* (*sendAndWait)(void*, void*, int, BusError*) = nullptr;
    void* (*newMethodCall)(const char*, const char*, const char*, const char*) = nullptr;
    void (*messageUnref)(void*) = nullptr;
    std::uint32_t (*getArgs)(void*, BusError*, int, ...) = nullptr;
    void (*initAppend)(void*, BusIterator*) = nullptr;
    std::uint32_t (*appendBasic)(BusIterator*, int, const void*) = nullptr;
    std::uint32_t (*openContainer)(BusIterator*, int, const char*, BusIterator*) = nullptr;
    std::uint32_t (*closeContainer)(BusIterator*, BusIterator*) = nullptr;

    bool Load()
    {
        handle = dlopen("libdbus-1.so.3", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return false;
        // One missing function fails the whole load, so after a successful Load() no pointer here
        // is null.
        return Bind(errorInit, "dbus_error_init") && Bind(errorFree, "dbus_error_free") &&
               Bind(busGetPrivate, "dbus_bus_get_private") &&
               Bind(setExitOnDisconnect, "dbus_connection_set_exit_on_disconnect") &&
               Bind(connectionClose, "dbus_connection_close") &&
               Bind(connectionUnref, "dbus_connection_unref") && Bind(send, "dbus_connection_send") &&
               Bind(flush, "dbus_connection_flush") &&
               Bind(sendAndWait, "dbus_connection_send_with_reply_and_block") &&
               Bind(newMethodCall, "dbus_message_new_method_call") &&
               Bind(messageUnref, "dbus_message_unref") && Bind(getArgs, "dbus_message_get_args") &&
               Bind(initAppend, "dbus_message_iter_init_append") &&
               Bind(appendBasic, "dbus_message_iter_append_basic") &&
               Bind(openContainer, "dbus_message_iter_open_container") &&
               Bind(closeContainer, "dbus_message_iter_close_container");
    }
    template <typename F> bool Bind(F& function, const char* name)
    {
        // F is deduced from the member passed in, which gives the raw address its signature.
        function = reinterpret_cast<F>(dlsym(handle, name));
        return function != nullptr;
    }
    ~Library()
    {
        if (handle)
            dlclose(handle);
    }
};

NotificationsBus::NotificationsBus(std::string application) : m_application(std::move(application)) {}

NotificationsBus::~NotificationsBus()
{
    if (m_connection) {
        // A private connection must be closed before its last reference is dropped. Both calls
        // need the library, which stays loaded until m_library is destroyed after this body.
        m_library->connectionClose(m_connection);
        m_library->connectionUnref(m_connection);
    }
}

bool NotificationsBus::Connect()
{
    if (m_tried)
        return m_connection != nullptr;
    // Set before anything can fail: a failed attempt is not repeated, and its reason is logged
    // once and not for every reminder.
    m_tried = true;
    // Without an address the library would try to start a bus of its own.
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        Log::Info("desktop notifications are off: there is no session bus");
        return false;
    }
    m_library = std::make_unique<Library>();
    if (!m_library->Load()) {
        Log::Info("desktop notifications are off: the bus library is missing");
        return false;
    }
    BusError error;
    m_library->errorInit(&error);
    m_connection = m_library->busGetPrivate(kSessionBus, &error);
    if (!m_connection) {
        Log::Info("desktop notifications are off: {}", error.message ? error.message : "no session bus");
        // The message belongs to the error record, so it is logged before the record is freed.
        m_library->errorFree(&error);
        return false;
    }
    // By default the library ends the process when a session bus connection drops; a lost bus must
    // not close the game.
    m_library->setExitOnDisconnect(m_connection, 0);
    return true;
}

std::optional<std::uint32_t> NotificationsBus::Show(const std::string& title, const std::string& body,
                                                    const std::string& icon)
{
    if (!Connect())
        return std::nullopt;
    Library& bus = *m_library;
    void* message = bus.newMethodCall(kService, kObject, kService, "Notify");
    if (!message)
        return std::nullopt;
    // appendBasic takes the address of a value, and for a string that is the address of a char
    // pointer, hence these named locals.
    const char* application = m_application.c_str();
    const char* iconName = icon.c_str();
    const char* summary = title.c_str();
    const char* text = body.c_str();
    // Zero asks for a new notification instead of replacing an earlier one.
    const std::uint32_t replaces = 0;
    // Minus one leaves the display time to the notification service.
    const std::int32_t timeout = -1;
    BusIterator arguments;
    BusIterator empty;
    bus.initAppend(message, &arguments);
    // The service expects its arguments in exactly this order and with these types. The && chain
    // stops at the first failed append, and an incomplete message is never sent.
    bool built = bus.appendBasic(&arguments, kTypeString, &application) &&
                 bus.appendBasic(&arguments, kTypeUint32, &replaces) &&
                 bus.appendBasic(&arguments, kTypeString, &iconName) &&
                 bus.appendBasic(&arguments, kTypeString, &summary) &&
                 bus.appendBasic(&arguments, kTypeString, &text);
    // The array has to be present even when empty, so it is opened and closed at once.
    built = built && bus.openContainer(&arguments, kTypeArray, "s", &empty) &&
            bus.closeContainer(&arguments, &empty); // no actions
    built = built && bus.openContainer(&arguments, kTypeArray, "{sv}", &empty) &&
            bus.closeContainer(&arguments, &empty); // no hints
    built = built && bus.appendBasic(&arguments, kTypeInt32, &timeout);
    if (!built) {
        bus.messageUnref(message);
        return std::nullopt;
    }

    BusError error;
    bus.errorInit(&error);
    void* reply = bus.sendAndWait(m_connection, message, kReplyTimeoutMs, &error);
    // The call keeps no claim on our reference, so the message is released whether or not a reply
    // came.
    bus.messageUnref(message);
    std::uint32_t id = 0;
    // On success the error record was never filled, so there is nothing to free on this path.
    if (reply && bus.getArgs(reply, &error, kTypeUint32, &id, kTypeInvalid)) {
        bus.messageUnref(reply);
        return id;
    }
    // Covers both a missing reply and one without the expected id; only the second leaves a reply
    // to release.
    Log::Warning("could not show a desktop notification: {}", error.message ? error.message : "no answer");
    bus.errorFree(&error);
    if (reply)
        bus.messageUnref(reply);
    return std::nullopt;
}

void NotificationsBus::Close(std::uint32_t id)
{
    // No connection means that this object has shown nothing, so closing does not try to connect.
    if (!m_connection)
        return;
    void* message = m_library->newMethodCall(kService, kObject, kService, "CloseNotification");
    if (!message)
        return;
    BusIterator arguments;
    m_library->initAppend(message, &arguments);
    if (m_library->appendBasic(&arguments, kTypeUint32, &id)) {
        // send only queues the message and keeps its own reference; flush pushes it out now.
        m_library->send(m_connection, message, nullptr);
        m_library->flush(m_connection);
    }
    m_library->messageUnref(message);
}

} // namespace engine
