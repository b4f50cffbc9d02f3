package com.zorvik.glimmora;

/** Native hooks of the round-trip test (tests/android/bridge_probe.cpp). */
final class BridgeProbe {
    private BridgeProbe() {}

    /** Sends name with the parameters given as JSON text, or none when null. */
    static native void send(String name, String parametersJson);

    /** Whether the engine's JNI helper finds the static String method. */
    static native boolean hasStaticMethod(String className, String method);

    /** Runs a scene whose layer answers "onCloseReturn" in the group "AdSelectors". */
    static native void startScene();

    static native void stepFrame();

    /** The parameters that reached the layer's selector as JSON text; null before it ran. */
    static native String selectorData();
}
