package com.zorvik.glimmora;

import java.util.List;

/** Loads the bridge into this JVM and checks messages both ways; exits non-zero on a failure. */
public final class BridgeRoundTrip {
    private static final String HOST_CLASS = "com/zorvik/glimmora/AndroidNDKHelper";

    private BridgeRoundTrip() {}

    public static void main(String[] args) {
        System.loadLibrary("glimmora_jni_bridge_test");
        outgoingEnvelopes();
        failedLookupsLeaveNoException();
        incomingReachesSelectorOnNextFrame();
        System.out.println("JNI bridge round trip: ok");
    }

    private static void check(boolean ok, String what) {
        if (!ok) throw new AssertionError(what);
    }

    private static void expectSent(List<String> expected) {
        List<String> sent = AndroidNDKHelper.takeMessages();
        check(sent.equals(expected), "sent " + sent + ", expected " + expected);
    }

    private static void outgoingEnvelopes() {
        BridgeProbe.send("hideAd", null);
        expectSent(List.of("{\"calling_method_name\":\"hideAd\"}"));

        BridgeProbe.send("requestAdMobInterstitial", "{\"bundleid\":\"loadADMob\"}");
        expectSent(List.of("{\"calling_method_name\":\"requestAdMobInterstitial\","
                + "\"calling_method_params\":{\"bundleid\":\"loadADMob\"}}"));

        BridgeProbe.send("savePhoto", "{\"caption\":\"\u00e9 \u2728 \ud83d\ude00\"}");
        expectSent(List.of("{\"calling_method_name\":\"savePhoto\","
                + "\"calling_method_params\":{\"caption\":\"\\u00E9 \\u2728 \\uD83D\\uDE00\"}}"));

        BridgeProbe.send("", null);
        expectSent(List.of());
    }

    private static void failedLookupsLeaveNoException() {
        check(BridgeProbe.hasStaticMethod(HOST_CLASS, "RecieveCppMessage"), "the host method is found");
        check(!BridgeProbe.hasStaticMethod("com/zorvik/glimmora/NoSuchClass", "RecieveCppMessage"),
                "a missing class is not found");
        check(!BridgeProbe.hasStaticMethod(HOST_CLASS, "NoSuchMethod"), "a missing method is not found");
        // A Java exception left pending by a lookup would break this call.
        BridgeProbe.send("showAd", null);
        expectSent(List.of("{\"calling_method_name\":\"showAd\"}"));
    }

    private static void incomingReachesSelectorOnNextFrame() {
        BridgeProbe.startScene();
        AndroidNDKHelper.CPPNativeCallHandler("{\"calling_method_name\":\"onCloseReturn\","
                + "\"calling_method_params\":{\"note\":\"\u00e9 \ud83d\ude00\"}}");
        check(BridgeProbe.selectorData() == null, "the selector waits for the next frame");
        BridgeProbe.stepFrame();
        String data = BridgeProbe.selectorData();
        check("{\"note\":\"\u00e9 \ud83d\ude00\"}".equals(data), "the selector received " + data);
    }
}
