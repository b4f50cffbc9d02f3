package com.zorvik.glimmora;

import java.util.ArrayList;
import java.util.List;

/**
 * The Java end of the native message bridge. Messages are JSON envelopes:
 * {"calling_method_name":NAME,"calling_method_params":PARAMS}, the parameters
 * only when there are some. This desktop build records what the game sends, so
 * that a test can read it back; a device build hands each message to the
 * advertising, gallery and store services instead.
 */
public final class AndroidNDKHelper {
    private static final List<String> received = new ArrayList<>();

    private AndroidNDKHelper() {}

    /** Called by native code with each outgoing envelope, written compact and ASCII-only. */
    public static synchronized void RecieveCppMessage(String json) {
        received.add(json);
    }

    /** The envelopes received since the last call, oldest first. */
    public static synchronized List<String> takeMessages() {
        List<String> messages = new ArrayList<>(received);
        received.clear();
        return messages;
    }

    /** Delivers one envelope to the game; call on the engine's main thread. */
    public static native void CPPNativeCallHandler(String json);
}
