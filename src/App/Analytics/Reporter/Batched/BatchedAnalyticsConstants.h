/*
 * Gathers the strings that the reporter and its session metadata put into records, into the
 * integration request and into the device state, so that both spell them alike.
 */
#pragma once

namespace quorvex {

// The names of the ingestion protocol: device keys, record members and event names.
struct BatchedAnalyticsConstants {
    static constexpr const char* EVENT_ID_FORMAT = "Event{0}";
    static constexpr const char* USER_PROPERTY_ID_FORMAT = "People{0}";
    // This key and the next hold the number for the next record id of each series. Under another
    // name the count would start again from 0.
    static constexpr const char* EVENT_AUTO_INCREMENTING_ID = "Mixpanel.EventAutoIncrementingID";
    static constexpr const char* USER_PROPERTY_AUTO_INCREMENTING_ID = "Mixpanel.PeopleAutoIncrementingID";
    // Set to True once the integration event has been accepted; until then each online session
    // tries to send it.
    static constexpr const char* HAS_SENT_INTEGRATION_EVENT = "Mixpanel.HasIntegratedLibrary";
    static constexpr const char* EVT_IDENTIFY = "$identify";
    // The operation is itself the member name of a profile record, with its payload as the value.
    static constexpr const char* EVT_SET = "$set";
    static constexpr const char* EVT_UNSET = "$unset";
    static constexpr const char* HTTP_EVT_INTEGRATION = "Integration";
    static constexpr const char* KEY_ID = "id";
    static constexpr const char* KEY_EVENT = "event";
    static constexpr const char* KEY_PROPERTIES = "properties";
    static constexpr const char* KEY_MP_LIB = "mp_lib";
    static constexpr const char* KEY_TOKEN = "token";
    static constexpr const char* KEY_DISTINCT_ID = "distinct_id";
    static constexpr const char* KEY_TIME = "time";
    static constexpr const char* KEY_MP_EVENT_ID = "$mp_event_id";
    static constexpr const char* KEY_MP_SESSION_ID = "$mp_session_id";
    static constexpr const char* KEY_MP_SESSION_SEQ_ID = "$mp_session_seq_id";
    static constexpr const char* KEY_MP_SESSION_START_SEC = "$mp_session_start_sec";
    static constexpr const char* KEY_MP_METADATA = "$mp_metadata";
    static constexpr const char* KEY_LIB_VERSION = "$lib_version";
    static constexpr const char* REQUEST_FIELD_PROJECT_TOKEN = "Project Token";
    static constexpr const char* REQUEST_FIELD_DISTINCT_ID = "distinct_id";
    static constexpr const char* REQUEST_FIELD_DEV_X = "DevX";
    // Ordinary events carry this as mp_lib, while the integration event carries the library
    // flavour below.
    static constexpr const char* VALUE_CLIENT = "client";
    // The library flavour the integration event names.
    static constexpr const char* VALUE_INTEGRATION_LIB = "native";
    static constexpr const char* VALUE_LIB_VERSION = "3.4.0";
};

}  // namespace quorvex
