/* The SMS gateway library's entry for the tests, built as a shared object:
 *   SendSMS(country code, phone number, text, message buffer, 255, id buffer,
 *           255, hotel number, chained flag)
 * Texts in are zero-terminated; the buffers are length-prefixed (first byte the
 * length), filled with blanks by the caller. By the text's first word:
 *   "fail"    answers 0 with the message "Rejected by gateway"
 *   "empty"   answers 1 with an empty message (no message: not sent)
 *   "silent"  answers 1 and leaves both buffers as they came
 *   anything else answers 1 with "Accepted <country><phone>" and the id "EB<n>".
 * Each call is written as "country|phone|text|hotel|chained" to the file named
 * by the environment variable SMS_LIBRARY_SIM_LAST (replacing what it held), so
 * that a test reads it after the library was released. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#ifdef __cplusplus
extern "C" {
#endif

static int count;

static void put(unsigned char* buffer, int capacity, const char* text)
{
    size_t length = strlen(text);
    if (length > (size_t)capacity)
        length = (size_t)capacity;
    if (length > 255)
        length = 255;
    buffer[0] = (unsigned char)length;
    memcpy(buffer + 1, text, length);
}

static int starts(const char* text, const char* word)
{
    return strncmp(text, word, strlen(word)) == 0;
}

__attribute__((visibility("default"))) int SendSMS(const char* country, const char* phone, const char* text,
                                                   unsigned char* message, int message_capacity, unsigned char* id,
                                                   int id_capacity, int hotel, unsigned char chained)
{
    char answer[300];
    const char* log = getenv("SMS_LIBRARY_SIM_LAST");
    if (log) {
        FILE* file = fopen(log, "w");
        if (file) {
            fprintf(file, "%s|%s|%s|%d|%d", country, phone, text, hotel, chained ? 1 : 0);
            fclose(file);
        }
    }
    if (starts(text, "fail")) {
        put(message, message_capacity, "Rejected by gateway");
        put(id, id_capacity, "");
        return 0;
    }
    if (starts(text, "empty")) {
        put(message, message_capacity, "");
        return 1;
    }
    if (starts(text, "silent"))
        return 1;
    ++count;
    snprintf(answer, sizeof answer, "Accepted %s%s", country, phone);
    put(message, message_capacity, answer);
    snprintf(answer, sizeof answer, "EB%d", count);
    put(id, id_capacity, answer);
    return 1;
}

#ifdef __cplusplus
}
#endif
