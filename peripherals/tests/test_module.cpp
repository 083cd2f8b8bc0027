// A module library for the tests. Each object name is one behaviour; every call is written to
// a log that the tests read through testmod_take_log (they open this same library, so they
// share its log). Two objects end the process that makes them: one always, one only where
// `server` answers as the program's does, which the trial's never does. Built several times: as
// it is, under another name, with another interface version, without z80mod_create, and ones
// that a program loading them would not survive or should not keep: whose loading never ends,
// ends its process with the status 0 or 86, or leaves a process of its own behind.
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "z80module.h"

#ifndef TESTMOD_ABI
#define TESTMOD_ABI Z80MOD_ABI_VERSION
#endif
#ifndef TESTMOD_NAME
#define TESTMOD_NAME "TestModule"
#endif
#ifndef TESTMOD_EXIT_STATUS
#define TESTMOD_EXIT_STATUS 0
#endif

namespace {

std::string call_log;

struct TestObject {
  std::string name;
  const z80mod_server* server;
};

void note(const TestObject* o, const char* method, const int32_t* a, const int32_t* v) {
  char line[96];
  if (a) std::snprintf(line, sizeof line, "%s.%s %X %d;", o->name.c_str(), method, *a, *v);
  else std::snprintf(line, sizeof line, "%s.%s;", o->name.c_str(), method);
  call_log += line;
}

TestObject* as_object(void* self) { return static_cast<TestObject*>(self); }
bool is(const TestObject* o, const char* name) { return o->name == name; }

// The byte at the address as `server` sees it from inside the call.
void note_server_view(const TestObject* o, int32_t address) {
  int32_t seen = -2;
  o->server->getmem(o->server->context, address, &seen);
  call_log += "seen " + std::to_string(seen) + ";";
}

int objectinit(void* self) {
  note(as_object(self), "objectinit", nullptr, nullptr);
  return Z80MOD_OK;
}
int objectrefresh(void* self) {
  note(as_object(self), "objectrefresh", nullptr, nullptr);
  return Z80MOD_OK;
}
int objectterm(void* self) {
  note(as_object(self), "objectterm", nullptr, nullptr);
  return Z80MOD_OK;
}

int readmem(void* self, int32_t* address, int32_t* value) {
  TestObject* o = as_object(self);
  note(o, "readmem", address, value);
  if (is(o, "Answer11")) *value = 0x11;
  if (is(o, "Answer22")) *value = 0x22;
  if (is(o, "AnswerBig")) *value = 0x1C3;
  if (is(o, "Mover")) *address = 0x19000;
  if (is(o, "ServerProbe")) note_server_view(o, *address);
  if (is(o, "Failing")) {
    *address = 0x1234;
    *value = 0x77;
    return Z80MOD_FAILED;
  }
  return Z80MOD_OK;
}

int writemem(void* self, int32_t* address, int32_t* value) {
  TestObject* o = as_object(self);
  note(o, "writemem", address, value);
  if (is(o, "ServerProbe")) note_server_view(o, *address);
  if (is(o, "Interrupter") && *value == 1) o->server->z80nmi(o->server->context);
  return Z80MOD_OK;
}

int readio(void* self, int32_t* port, int32_t* value) {
  TestObject* o = as_object(self);
  note(o, "readio", port, value);
  if (is(o, "Answer11")) *value = 0x11;
  if (is(o, "Mover")) *port = 0x131;
  return Z80MOD_OK;
}

int writeio(void* self, int32_t* port, int32_t* value) {
  TestObject* o = as_object(self);
  note(o, "writeio", port, value);
  if (is(o, "Interrupter")) {
    if (*value == 1) o->server->z80nmi(o->server->context);
    if (*value == 2) o->server->z80int(o->server->context);
    if (*value == 3) o->server->z80reset(o->server->context);
  }
  return Z80MOD_OK;
}

// Unused where the library is built without z80mod_create.
[[maybe_unused]] const z80mod_methods all_methods = {objectinit, readmem,       writemem,  readio,
                                                     writeio,    objectrefresh, objectterm};
// Only objectrefresh: every other call fails quietly.
[[maybe_unused]] const z80mod_methods refresh_only = {nullptr, nullptr,       nullptr, nullptr,
                                                      nullptr, objectrefresh, nullptr};
// Every method, and never an answer: the benchmark's module.
int silent_call(void*) { return Z80MOD_OK; }
int silent_access(void*, int32_t*, int32_t*) { return Z80MOD_OK; }
[[maybe_unused]] const z80mod_methods quiet = {silent_call,   silent_access, silent_access, silent_access,
                                               silent_access, silent_call,   silent_call};

const char* const names[] = {"Recorder", "Answer11",      "Answer22",       "AnswerBig",   "Mover",
                             "Failing",  "ServerProbe",   "Interrupter",    "RefreshOnly", "Quiet",
                             "Refused",  "CrashOnCreate", "CrashInProgram", nullptr};

// The program's `server` knows its crystal; the trial's gives an empty text.
[[maybe_unused]] bool in_the_program(const z80mod_server* server) {
  char crystal[32] = "";
  return server->getcrystal(server->context, crystal, sizeof crystal) == Z80MOD_OK && crystal[0] != '\0';
}

#ifdef TESTMOD_HANG_ON_LOAD
[[gnu::constructor]] void hang() {
  for (;;) ::pause();
}
#endif
#ifdef TESTMOD_EXIT_ON_LOAD
[[gnu::constructor]] void end_the_process() { std::exit(TESTMOD_EXIT_STATUS); }
#endif
#ifdef TESTMOD_FORK_ON_LOAD
// A process that waits for ever; its number goes into the file the test names.
[[gnu::constructor]] void leave_a_process() {
  const pid_t child = ::fork();
  if (child == 0)
    for (;;) ::pause();
  if (const char* file = std::getenv("TESTMOD_CHILD_FILE"))
    if (FILE* f = std::fopen(file, "w")) {
      std::fprintf(f, "%d\n", static_cast<int>(child));
      std::fclose(f);
    }
}
#endif

}  // namespace

extern "C" {

Z80MOD_EXPORT uint32_t z80mod_abi_version(void) { return TESTMOD_ABI; }
Z80MOD_EXPORT const char* z80mod_name(void) { return TESTMOD_NAME; }
Z80MOD_EXPORT const char* const* z80mod_object_names(void) { return names; }

#ifndef TESTMOD_NO_CREATE
Z80MOD_EXPORT z80mod_object* z80mod_create(const char* object_name, const z80mod_server* server) {
  if (std::strcmp(object_name, "Refused") == 0) return nullptr;
  if (std::strcmp(object_name, "CrashOnCreate") == 0 ||
      (std::strcmp(object_name, "CrashInProgram") == 0 && in_the_program(server)))
    std::raise(SIGSEGV);
  auto* object = new z80mod_object;
  auto* self = new TestObject{object_name, server};
  object->self = self;
  object->methods = self->name == "RefreshOnly" ? &refresh_only : self->name == "Quiet" ? &quiet : &all_methods;
  call_log += self->name + ".create;";
  return object;
}
#endif

Z80MOD_EXPORT void z80mod_destroy(z80mod_object* object) {
  auto* self = static_cast<TestObject*>(object->self);
  call_log += self->name + ".destroy;";
  delete self;
  delete object;
}

// The calls since the last look, then an empty log.
Z80MOD_EXPORT const char* testmod_take_log(void) {
  static std::string taken;
  taken.swap(call_log);
  call_log.clear();
  return taken.c_str();
}
}
