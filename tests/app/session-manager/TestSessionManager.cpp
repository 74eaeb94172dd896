// A session manager of the X Session Management Protocol, as small as a test needs: it listens
// for clients, registers them, and sends every client what a line on its standard input asks:
//   checkpoint  save yourself and run on (SaveYourself: both kinds of data, no shutdown, no
//               interaction), as a desktop's "save session" or a periodic checkpoint does;
//   shutdown    save yourself before the session ends (the same with shutdown), as at logout;
//   cancel      the logout is off after all (ShutdownCancelled);
//   die         the session is over (Die).
// It prints, one line each and at once: "SESSION_MANAGER=<address>" when it listens,
// "registered" for each client, "save-done <success>" for each SaveYourselfDone and "gone" when
// a client's connection ends.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Client {
  IceConn ice;
  SmsConn sms = nullptr;
};

std::vector<Client> clients;

void Say(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// Clients on this machine only, through its local sockets, without credentials.
Bool LocalHost(char* host) {
  return host && (std::strncmp(host, "local/", 6) == 0 || std::strncmp(host, "unix/", 5) == 0) ? True : False;
}

void IgnoreIoError(IceConn) {}

Status RegisterClient(SmsConn sms, SmPointer, char*) {
  char* id = SmsGenerateClientID(sms);
  Status status = SmsRegisterClientReply(sms, id);
  std::free(id);
  Say("registered");
  return status;
}

void InteractRequest(SmsConn sms, SmPointer, int) { SmsInteract(sms); }
void InteractDone(SmsConn, SmPointer, Bool) {}
void SaveYourselfRequest(SmsConn sms, SmPointer, int saveType, Bool shutdown, int style, Bool fast, Bool) {
  SmsSaveYourself(sms, saveType, shutdown, style, fast);
}
void SaveYourselfPhase2Request(SmsConn sms, SmPointer) { SmsSaveYourselfPhase2(sms); }
void SaveYourselfDone(SmsConn, SmPointer, Bool success) { Say(std::string("save-done ") + (success ? "1" : "0")); }
void CloseConnection(SmsConn sms, SmPointer, int count, char** reasons) {
  SmFreeReasons(count, reasons);
  for (Client& client : clients)
    if (client.sms == sms) client.sms = nullptr;
  SmsCleanUp(sms);
}
void SetProperties(SmsConn, SmPointer, int count, SmProp** properties) {
  for (int i = 0; i < count; ++i) SmFreeProperty(properties[i]);
  std::free(properties);
}
void DeleteProperties(SmsConn, SmPointer, int count, char** names) {
  for (int i = 0; i < count; ++i) std::free(names[i]);
  std::free(names);
}
void GetProperties(SmsConn sms, SmPointer) { SmsReturnProperties(sms, 0, nullptr); }

Status NewClient(SmsConn sms, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**) {
  std::memset(callbacks, 0, sizeof *callbacks);
  callbacks->register_client.callback = RegisterClient;
  callbacks->interact_request.callback = InteractRequest;
  callbacks->interact_done.callback = InteractDone;
  callbacks->save_yourself_request.callback = SaveYourselfRequest;
  callbacks->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
  callbacks->save_yourself_done.callback = SaveYourselfDone;
  callbacks->close_connection.callback = CloseConnection;
  callbacks->set_properties.callback = SetProperties;
  callbacks->delete_properties.callback = DeleteProperties;
  callbacks->get_properties.callback = GetProperties;
  *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
          SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
          SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
          SmsGetPropertiesProcMask;
  // The ICE connection of the newest client is the one being set up.
  for (Client& client : clients)
    if (client.ice == SmsGetIceConnection(sms)) client.sms = sms;
  return 1;
}

}  // namespace

int main() {
  // Read no further than the line at hand: a line left in a buffer would wake no poll.
  std::setvbuf(stdin, nullptr, _IONBF, 0);
  char error[256] = "";
  IceSetIOErrorHandler(IgnoreIoError);
  if (!SmsInitialize("Velloran tests", "1.0", NewClient, nullptr, LocalHost, sizeof error, error)) {
    std::fprintf(stderr, "SmsInitialize: %s\n", error);
    return 1;
  }
  int count = 0;
  IceListenObj* listeners = nullptr;
  if (!IceListenForConnections(&count, &listeners, sizeof error, error)) {
    std::fprintf(stderr, "IceListenForConnections: %s\n", error);
    return 1;
  }
  for (int i = 0; i < count; ++i) IceSetHostBasedAuthProc(listeners[i], LocalHost);
  char* address = IceComposeNetworkIdList(count, listeners);
  Say(std::string("SESSION_MANAGER=") + address);
  std::free(address);

  bool input = true;
  for (;;) {
    std::vector<pollfd> fds;
    if (input) fds.push_back({STDIN_FILENO, POLLIN, 0});
    for (int i = 0; i < count; ++i) fds.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
    for (const Client& client : clients) fds.push_back({IceConnectionNumber(client.ice), POLLIN, 0});
    if (poll(fds.data(), fds.size(), -1) < 0) return 1;
    size_t at = 0;
    if (input && (fds[at++].revents & (POLLIN | POLLHUP))) {
      char line[64];
      if (!std::fgets(line, sizeof line, stdin)) {
        input = false;  // the test is done with us
        if (clients.empty()) return 0;
      } else {
        const std::string command(line, std::strcspn(line, "\n"));
        void (*send)(SmsConn) = nullptr;
        if (command == "checkpoint")
          send = [](SmsConn sms) { SmsSaveYourself(sms, SmSaveBoth, False, SmInteractStyleNone, False); };
        else if (command == "shutdown")
          send = [](SmsConn sms) { SmsSaveYourself(sms, SmSaveBoth, True, SmInteractStyleNone, False); };
        else if (command == "cancel")
          send = SmsShutdownCancelled;
        else if (command == "die")
          send = SmsDie;
        if (!send) {
          std::fprintf(stderr, "unknown command \"%s\"\n", command.c_str());
          return 1;
        }
        for (const Client& client : clients)
          if (client.sms) send(client.sms);
      }
    }
    for (int i = 0; i < count; ++i, ++at)
      if (fds[at].revents & POLLIN) {
        IceAcceptStatus status;
        if (IceConn ice = IceAcceptConnection(listeners[i], &status)) {
          clients.push_back({ice});
          while (IceConnectionStatus(ice) == IceConnectPending)
            if (IceProcessMessages(ice, nullptr, nullptr) == IceProcessMessagesIOError) break;
        }
      }
    for (size_t c = 0; c < clients.size(); ++c, ++at)
      if (fds[at].revents & (POLLIN | POLLHUP | POLLERR)) {
        if (IceProcessMessages(clients[c].ice, nullptr, nullptr) == IceProcessMessagesIOError) {
          if (clients[c].sms) SmsCleanUp(clients[c].sms);
          IceSetShutdownNegotiation(clients[c].ice, False);
          IceCloseConnection(clients[c].ice);
          clients.erase(clients.begin() + static_cast<long>(c));
          Say("gone");
          if (!input && clients.empty()) return 0;
          break;  // the descriptors moved; poll again
        }
      }
  }
}
