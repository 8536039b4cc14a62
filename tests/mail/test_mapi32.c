/* A stand-in MAPI32.DLL for the tests. It records every call it gets, one
 * line each, to the file named by PNB_MAPI_LOG, and answers the codes the
 * environment sets (read at each call, so a test may change them):
 *   PNB_MAPI_SEND            MAPISendMail's result (default 0)
 *   PNB_MAPI_RESOLVE         MAPIResolveName's result with flags 0 (default 0)
 *   PNB_MAPI_RESOLVE_DIALOG  its result with MAPI_DIALOG (default 0)
 *   PNB_MAPI_NO_ADDRESS      when set, resolved recipients have no address
 * A resolved recipient is named "N:" + the text, addressed "SMTP:" + the
 * text, with the entry identifier "E:" + the text.
 * Lines (fields split by '|', each percent-escaped, "~" for a null text):
 *   resolve|uiParam|flags|name
 *   free|known or unknown
 *   send|uiParam|flags|subject|body|recipCount|fileCount|originator
 *   recip|class|name|address|entryId
 *   file|flags|position|path|fileName|fileType
 */
#include <windows.h>
#include <mapi.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static ULONG EnvCode(const char* name, ULONG fallback) {
  char value[32];
  DWORD n = GetEnvironmentVariableA(name, value, sizeof value);
  if (n == 0 || n >= sizeof value) return fallback;
  return (ULONG)strtoul(value, NULL, 10);
}

static void PutField(FILE* f, const char* text, size_t length) {
  size_t i;
  fputc('|', f);
  if (!text) {
    fputc('~', f);
    return;
  }
  for (i = 0; i < length; ++i) {
    unsigned char c = (unsigned char)text[i];
    if (c <= 0x20 || c >= 0x7F || c == '%' || c == '|' || c == '~')
      fprintf(f, "%%%02X", c);
    else
      fputc(c, f);
  }
}

static void PutText(FILE* f, const char* text) { PutField(f, text, text ? strlen(text) : 0); }

static void PutNumber(FILE* f, unsigned long long n) { fprintf(f, "|%llu", n); }

static FILE* OpenLog(void) {
  char path[MAX_PATH * 4];
  DWORD n = GetEnvironmentVariableA("PNB_MAPI_LOG", path, sizeof path);
  if (n == 0 || n >= sizeof path) return NULL;
  return fopen(path, "ab");
}

/* Blocks handed out by MAPIResolveName and not yet freed. */
static void* outstanding[64];

ULONG WINAPI MAPIResolveName(LHANDLE session, ULONG_PTR uiParam, LPSTR name, FLAGS flags,
                             ULONG reserved, lpMapiRecipDesc* recipient) {
  FILE* f = OpenLog();
  ULONG code = EnvCode((flags & MAPI_DIALOG) ? "PNB_MAPI_RESOLVE_DIALOG" : "PNB_MAPI_RESOLVE", 0);
  (void)session;
  (void)reserved;
  if (f) {
    fputs("resolve", f);
    PutNumber(f, uiParam);
    PutNumber(f, flags);
    PutText(f, name);
    fputs("\n", f);
    fclose(f);
  }
  if (code == 0) {
    size_t len = name ? strlen(name) : 0;
    char* block = (char*)calloc(1, sizeof(MapiRecipDesc) + 3 * (len + 8));
    MapiRecipDesc* r = (MapiRecipDesc*)block;
    char* text = block + sizeof(MapiRecipDesc);
    size_t i;
    r->ulRecipClass = MAPI_TO;
    r->lpszName = text;
    sprintf(text, "N:%s", name ? name : "");
    text += len + 8;
    r->lpszAddress = text;
    if (GetEnvironmentVariableA("PNB_MAPI_NO_ADDRESS", NULL, 0) == 0)
      sprintf(text, "SMTP:%s", name ? name : "");
    text += len + 8;
    r->lpEntryID = text;
    r->ulEIDSize = (ULONG)(len + 2);
    memcpy(text, "E:", 2);
    if (len) memcpy(text + 2, name, len);
    for (i = 0; i < 64; ++i)
      if (!outstanding[i]) {
        outstanding[i] = block;
        break;
      }
    *recipient = r;
  }
  return code;
}

ULONG WINAPI MAPIFreeBuffer(LPVOID buffer) {
  FILE* f = OpenLog();
  int known = 0;
  size_t i;
  for (i = 0; i < 64; ++i)
    if (buffer && outstanding[i] == buffer) {
      outstanding[i] = NULL;
      known = 1;
    }
  if (known) free(buffer);
  if (f) {
    fputs(known ? "free|known\n" : "free|unknown\n", f);
    fclose(f);
  }
  return 0;
}

ULONG WINAPI MAPISendMail(LHANDLE session, ULONG_PTR uiParam, lpMapiMessage message, FLAGS flags,
                          ULONG reserved) {
  FILE* f = OpenLog();
  ULONG i;
  (void)session;
  (void)reserved;
  if (f) {
    fputs("send", f);
    PutNumber(f, uiParam);
    PutNumber(f, flags);
    PutText(f, message->lpszSubject);
    PutText(f, message->lpszNoteText);
    PutNumber(f, message->nRecipCount);
    PutNumber(f, message->nFileCount);
    PutNumber(f, message->lpOriginator != NULL);
    fputs("\n", f);
    for (i = 0; i < message->nRecipCount; ++i) {
      const MapiRecipDesc* r = &message->lpRecips[i];
      fputs("recip", f);
      PutNumber(f, r->ulRecipClass);
      PutText(f, r->lpszName);
      PutText(f, r->lpszAddress);
      PutField(f, (const char*)r->lpEntryID, r->lpEntryID ? r->ulEIDSize : 0);
      fputs("\n", f);
    }
    for (i = 0; i < message->nFileCount; ++i) {
      const MapiFileDesc* d = &message->lpFiles[i];
      fputs("file", f);
      PutNumber(f, d->flFlags);
      PutNumber(f, d->nPosition);
      PutText(f, d->lpszPathName);
      PutText(f, d->lpszFileName);
      PutNumber(f, d->lpFileType != NULL);
      fputs("\n", f);
    }
    fclose(f);
  }
  return EnvCode("PNB_MAPI_SEND", 0);
}
