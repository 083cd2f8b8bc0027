/*
 * board.c - an example external module: a board with eight switches and eight LEDs.
 *
 *   IN A,(01h)   reads the switches (bit 0 = switch 0).
 *   OUT (02h),A  sets the LEDs; the module prints them as a row of eight characters, '*' for a
 *                LED that is on, '.' for one that is off, bit 7 first.
 *
 * Where the rows appear: on Corvanta's standard error, that is in the terminal Corvanta was
 * started from (./scripts/run.sh, or build/app/corvanta), one line when a run starts and one
 * whenever the LEDs change. Started from a desktop menu, Corvanta's standard error goes where
 * the desktop sends it (often the user journal: journalctl --user -f). The example blink.asm
 * lights the LEDs one after another.
 *
 * The switches start as the hexadecimal byte in the environment variable BOARD_SWITCHES (none:
 * all off). A program that embeds the board can change them with board_set_switches.
 *
 * The Corvanta build makes it as build/examples/modules/libboard.so; on its own, build it with
 * the CMakeLists.txt beside it. Then, in Corvanta's Tools - External Modules: Register Module
 * and choose libboard.so, SET on a free slot and enter Board.Panel, and Close, which connects it.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "z80module.h"

#define SWITCH_PORT 0x01
#define LED_PORT 0x02

typedef struct panel {
  const z80mod_server* server;
  int32_t leds;
} panel;

static int32_t switches;

static void show_leds(const panel* p) {
  char row[9];
  int bit;
  int64_t cycles = 0;
  for (bit = 0; bit < 8; ++bit) row[bit] = (p->leds >> (7 - bit)) & 1 ? '*' : '.';
  row[8] = '\0';
  /* The server table gives the machine's state from inside a call. */
  p->server->getclockcycles(p->server->context, &cycles);
  fprintf(stderr, "board LEDs %s at cycle %lld\n", row, (long long)cycles);
}

static int panel_init(void* self) {
  panel* p = self;
  p->leds = 0;
  show_leds(p);
  return Z80MOD_OK;
}

static int panel_readio(void* self, int32_t* port, int32_t* value) {
  (void)self;
  if (*port == SWITCH_PORT) *value = switches;
  return Z80MOD_OK;
}

static int panel_writeio(void* self, int32_t* port, int32_t* value) {
  panel* p = self;
  if (*port != LED_PORT || *value == p->leds) return Z80MOD_OK;
  p->leds = *value;
  show_leds(p);
  return Z80MOD_OK;
}

/* The board watches only the ports: the other methods stay NULL. */
static const z80mod_methods panel_methods = {
    panel_init,                        /* objectinit */
    NULL,                              /* readmem */
    NULL,                              /* writemem */
    panel_readio, panel_writeio, NULL, /* objectrefresh */
    NULL,                              /* objectterm */
};

static const char* const object_names[] = {"Panel", NULL};

Z80MOD_EXPORT uint32_t z80mod_abi_version(void) { return Z80MOD_ABI_VERSION; }

Z80MOD_EXPORT const char* z80mod_name(void) { return "Board"; }

Z80MOD_EXPORT const char* const* z80mod_object_names(void) { return object_names; }

Z80MOD_EXPORT z80mod_object* z80mod_create(const char* object_name, const z80mod_server* server) {
  z80mod_object* object;
  panel* p;
  const char* preset = getenv("BOARD_SWITCHES");
  if (strcmp(object_name, "Panel") != 0) return NULL;
  object = malloc(sizeof *object);
  p = malloc(sizeof *p);
  if (!object || !p) {
    free(object);
    free(p);
    return NULL;
  }
  p->server = server;
  p->leds = 0;
  if (preset) switches = (int32_t)(strtol(preset, NULL, 16) & 0xFF);
  object->self = p;
  object->methods = &panel_methods;
  return object;
}

Z80MOD_EXPORT void z80mod_destroy(z80mod_object* object) {
  free(object->self);
  free(object);
}

/* For a program that embeds the board (and for the tests): the switches and the LEDs. */
Z80MOD_EXPORT void board_set_switches(int32_t value) { switches = value & 0xFF; }

Z80MOD_EXPORT int32_t board_leds(const z80mod_object* object) { return ((const panel*)object->self)->leds; }
